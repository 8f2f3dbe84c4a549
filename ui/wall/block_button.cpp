#include "ui/wall/block_button.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/look/text_fit.h"
#include "ui/look/view_scale.h"

namespace {

// Two rings inside the button's edge, dark outside and bright within, so that the frame
// stands out against the button face, its neighbours and the green ground alike.
const QColor kFrameOuter(0, 0, 0);
const QColor kFrameInner(255, 210, 0);
constexpr int kRingWidth = 2;

void FillRing(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(outer.adjusted(width, width, -width, -width));
    painter.fillPath(ring, colour);  // odd-even fill: the ring only
}

bool IsPickKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Focus that only visits and comes back (a menu, another window) keeps the frame it had.
bool FocusComesBack(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

BlockButton::BlockButton(Int16 index, const QFont& font, QWidget* parent)
    : QPushButton(parent),
      index_(index),
      designPointSize_(font.pointSizeF()),
      plainFont_(font),
      ringWidth_(kRingWidth) {
    setFont(font);
    setObjectName(QStringLiteral("block_%1").arg(index));
    setAutoDefault(false);
    DescribeMarks();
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
    if (!shown && hasFocus())
        HandFocusOn();
    setVisible(shown);
}

// Qt would move the focus of a vanishing block along the tab order as if Tab had been
// pressed; it goes the same way here, but the frame goes with it only if this block had it.
void BlockButton::HandFocusOn() {
    const bool keyboard = keyboardFocus_;
    focusNextPrevChild(true);
    if (auto* next = qobject_cast<BlockButton*>(QApplication::focusWidget()))
        next->SetKeyboardFocus(keyboard);
}

void BlockButton::SetScale(double factor) {
    plainFont_.setPointSizeF(ScaledPointSize(designPointSize_, factor));
    ringWidth_ = ScaledPixels(kRingWidth, factor);
    ApplyFont();
    update();
}

void BlockButton::FocusFromKeyboard() {
    SetKeyboardFocus(true);
    setFocus(Qt::OtherFocusReason);
}

void BlockButton::ApplyFont() {
    QFont f = plainFont_;
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    // Only a text too wide for the block at the design size is shown smaller.
    f = FittedFont(f, text(), TextRoom(*this, f));
    if (f != font())
        setFont(f);
    DescribeMarks();
}

// The caption is the accessible name; the description says what the look adds to it.
// Qt announces a changed description itself.
// Whole descriptions, not pieces, so that a translation can put the words in its own order.
void BlockButton::DescribeMarks() {
    static const char* const descriptions[2][2][2] = {
        // expression: plain, hint; picked, picked and hint
        {{QT_TR_NOOP("式"), QT_TR_NOOP("式、ヒント")},
         {QT_TR_NOOP("式、選択中"), QT_TR_NOOP("式、選択中、ヒント")}},
        // answer
        {{QT_TR_NOOP("答え"), QT_TR_NOOP("答え、ヒント")},
         {QT_TR_NOOP("答え、選択中"), QT_TR_NOOP("答え、選択中、ヒント")}},
    };
    const QString description = tr(descriptions[bold_][italic_][underline_]);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void BlockButton::SetKeyboardFocus(bool on) {
    if (on == keyboardFocus_)
        return;
    keyboardFocus_ = on;
    update();
}

void BlockButton::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton b = event->button();
    if (b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton) {
        event->accept();
        SetKeyboardFocus(false);
        emit MouseDown(index_);
        return;
    }
    event->ignore();
}

void BlockButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void BlockButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool chord =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (chord) {
        // Never the pressed look of a QPushButton for a chord on Space.
        if (IsPickKey(key))
            event->ignore();
        else
            QPushButton::keyPressEvent(event);
        return;
    }
    int dCol = 0;
    int dRow = 0;
    switch (key) {
        case Qt::Key_Up:
            dRow = 1;
            break;
        case Qt::Key_Down:
            dRow = -1;
            break;
        case Qt::Key_Left:
            dCol = -1;
            break;
        case Qt::Key_Right:
            dCol = 1;
            break;
        default:
            if (!IsPickKey(key)) {
                QPushButton::keyPressEvent(event);
                return;
            }
    }
    event->accept();
    SetKeyboardFocus(true);
    if (dCol != 0 || dRow != 0)
        emit ArrowKey(index_, dCol, dRow);
    else if (!event->isAutoRepeat())  // a held key picks once, as a held mouse button does
        emit KeyDown(index_);
}

void BlockButton::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        SetKeyboardFocus(true);
    else if (event->reason() == Qt::MouseFocusReason)
        SetKeyboardFocus(false);
    QPushButton::focusInEvent(event);
}

void BlockButton::focusOutEvent(QFocusEvent* event) {
    if (!FocusComesBack(event->reason()))
        SetKeyboardFocus(false);
    QPushButton::focusOutEvent(event);
}

void BlockButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!ShowsFocusFrame())
        return;
    QPainter painter(this);
    const int w = ringWidth_;
    FillRing(painter, rect(), w, kFrameOuter);
    FillRing(painter, rect().adjusted(w, w, -w, -w), w, kFrameInner);
}
