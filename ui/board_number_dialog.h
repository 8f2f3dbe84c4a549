// The small dialog of 「番号で開始…」: the player types or steps to a board number, 1 to
// 999999, and starts that board with OK, or leaves with キャンセル.
#pragma once

#include <QDialog>
#include <optional>

#include "core/types.h"

class QSpinBox;

class BoardNumberDialog : public QDialog {
    Q_OBJECT

  public:
    // Opens with `preset` in the box (the board in play, so that it can be told or dealt
    // again at once).
    explicit BoardNumberDialog(Int32 preset, QWidget* parent = nullptr);

    Int32 Number() const;

  private:
    QSpinBox* number_ = nullptr;
};

// Asks for a board number, modally; empty when the player cancels.
std::optional<Int32> AskBoardNumber(QWidget* parent, Int32 preset);
