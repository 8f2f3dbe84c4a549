// One block button of the wall: it reports a press of any mouse button or of Space or Enter at
// once, skips a repaint that changes nothing, and fits a caption too wide for it.
#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

#include "core/board/types.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

class BlockButton : public QPushButton {
    Q_OBJECT

  public:
    BlockButton(Int16 index, const QFont& font, QWidget* parent);

    Int16 Index() const { return index_; }

    // Each of these leaves the widget untouched when it already shows what is asked.
    void SetCaption(const QString& text);
    void SetBold(bool on);
    void SetItalic(bool on);     // pick mark
    void SetUnderline(bool on);  // hint marks
    void SetShown(bool shown);

    bool Bold() const { return bold_; }
    bool Italic() const { return italic_; }
    bool Underline() const { return underline_; }

    // Font and focus frame at a factor of their design sizes; the marks are kept and a
    // caption too wide at the new size is shown smaller, as at factor 1.
    void SetScale(double factor);

    // Focus given on the player's keys rather than the mouse: shows the focus frame.
    void FocusFromKeyboard();
    bool ShowsFocusFrame() const { return hasFocus() && keyboardFocus_; }

  signals:
    // Left, right or middle button pressed on this block.
    void MouseDown(Int16 index);
    // Space or Enter pressed on this block; a key held down counts once.
    void KeyDown(Int16 index);
    // An arrow key on this block: one step of dCol or dRow (+1 is up).
    void ArrowKey(Int16 index, int dCol, int dRow);

  protected:
    // The press goes to the game only: QPushButton never sees it, so the button never
    // enters its pressed look and cannot be left stuck in it when the game opens a modal
    // message box or the results window from inside the press.
    // A fast second press arrives as a double click instead of a press; QWidget hands it
    // on here, so it picks like any other press.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space and Enter press the block at once, as the mouse does; arrows walk the wall.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void ApplyFont();
    void DescribeMarks();
    void SetKeyboardFocus(bool on);
    void HandFocusOn();

    Int16 index_;
    double designPointSize_;
    QFont plainFont_;
    int ringWidth_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    // The focus came from Tab, an arrow or a key press here, not from the mouse.
    bool keyboardFocus_ = false;
};
