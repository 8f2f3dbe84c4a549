#include "ui/help/help_label.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

// Forbids a line break on either side of it, and is drawn as nothing.
constexpr char16_t kWordJoiner = u'\u2060';

// Moves the lines after the first up so that the last one stands `pixels` higher, each by
// whole pixels and no line more than the one after it.
void DrawCloser(QTextLayout& layout, qreal em, int pixels) {
    const int last = layout.lineCount() - 1;
    for (int i = 1; i <= last; ++i) {
        const int up = (pixels * i + last - 1) / last;
        layout.lineAt(i).setPosition(QPointF(0, i * em - up));
    }
}

}  // namespace

QString HelpLabel::TextToBreak() const {
    QString text = this->text();
    for (const QString& word : keptWhole_) {
        if (word.size() < 2)
            continue;
        QString joined(word.at(0));
        for (qsizetype i = 1; i < word.size(); ++i) {
            joined += QChar(kWordJoiner);
            joined += word.at(i);
        }
        text.replace(word, joined);
    }
    return text;
}

qreal HelpLabel::LayOut(QTextLayout& layout) const {
    QTextOption option(alignment());
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
    layout.setText(TextToBreak());
    layout.setFont(font());
    layout.setTextOption(option);

    const qreal em = QFontInfo(font()).pixelSize();
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, top));
        top += em;
    }
    layout.endLayout();
    if (layout.lineCount() > 1) {
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        // A hundredth of a pixel over is rounding, not a cut.
        const int over = static_cast<int>(std::ceil(last.y() + last.height() - height() - 0.01));
        if (over > 0)
            DrawCloser(layout, em, over);
    }
    return top;
}

qreal HelpLabel::TextHeight() const {
    QTextLayout layout;
    return LayOut(layout);
}

QList<HelpLabel::Line> HelpLabel::Lines() const {
    QTextLayout layout;
    LayOut(layout);
    const QString text = layout.text();
    QList<Line> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString characters = text.mid(line.textStart(), line.textLength());
        characters.remove(QChar(kWordJoiner));
        lines.append({characters, line.y(), line.y() + line.ascent()});
    }
    return lines;
}

void HelpLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    LayOut(layout);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}
