/*
 * Colours a window and its headings by changing a copy of the palette and setting it back, so that
 * the other roles stay as they were.
 */
#include "ui/look/window_look.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "ui/look/japanese_font.h"

namespace {

const QColor kDarkGreen(0, 128, 0);
const QColor kHeading(255, 255, 0);

}  // namespace

void GiveRecordLook(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kDarkGreen);
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    // Without this a window embedded as a child would not paint its green background.
    window.setAutoFillBackground(true);
}

// Plain text: a heading may carry a name from outside, a file's or a pupil's.
QLabel* RecordHeading(const QString& text, double pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The default format is guessed from the text, so a name containing tags would be drawn as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(JapaneseFont(pointSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kHeading);
    label->setPalette(palette);
    return label;
}
