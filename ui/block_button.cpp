/*
 * Keeps the caption and three font marks, and takes mouse presses away from QPushButton. A change
 * of caption or mark ends in ApplyFont, which works the font out anew from plainFont_ and the
 * flags.
 */
#include "ui/block_button.h"

#include <QMouseEvent>

#include "ui/text_fit.h"

BlockButton::BlockButton(Int16 index, const QFont& font, QWidget* parent)
    : QPushButton(parent), index_(index), plainFont_(font) {
    setFont(font);
    setObjectName(QStringLiteral("suu_%1").arg(index));
    setAutoDefault(false);
}

void BlockButton::SetCaption(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    ApplyFont();
}

void BlockButton::SetBold(bool on) {
    if (on == bold_)
        return;
    bold_ = on;
    ApplyFont();
}

void BlockButton::SetItalic(bool on) {
    if (on == italic_)
        return;
    italic_ = on;
    ApplyFont();
}

void BlockButton::SetUnderline(bool on) {
    if (on == underline_)
        return;
    underline_ = on;
    ApplyFont();
}

void BlockButton::SetShown(bool shown) {
    if (shown == !isHidden())
        return;
    setVisible(shown);
}

void BlockButton::ApplyFont() {
    // Starts from the plain font, not font(), which may already be shrunk for an earlier, longer
    // caption.
    QFont f = plainFont_;
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    // Only a text too wide for the block at the design size is shown smaller.
    f = FittedFont(f, text(), TextRoom(*this));
    if (f != font())
        setFont(f);
}

void BlockButton::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton b = event->button();
    if (b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton) {
        event->accept();
        emit MouseDown(index_);
        return;
    }
    // Other buttons, such as back and forward, go on to the parent.
    event->ignore();
}

void BlockButton::mouseReleaseEvent(QMouseEvent* event) {
    // QPushButton saw no press, so it gets no release, and the mouse never makes it emit
    // clicked().
    event->accept();
}
