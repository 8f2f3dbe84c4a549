// One block button suu(k) of the main window: it reports a press of any mouse button at
// once, keeps its caption and font marks so that a repaint that changes nothing costs
// nothing, and shows a caption too wide for it at a smaller size.
#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

#include "core/types.h"

class QMouseEvent;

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

  signals:
    // Left, right or middle button pressed on this block.
    void MouseDown(Int16 index);

  protected:
    // The press goes to the game only: QPushButton never sees it, so the button never
    // enters its pressed look and cannot be left stuck in it when the game opens a modal
    // message box or the results window from inside the press.
    // A fast second press arrives as a double click instead of a press; QWidget hands it
    // on here, so it picks like any other press.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ApplyFont();

    Int16 index_;
    QFont plainFont_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};
