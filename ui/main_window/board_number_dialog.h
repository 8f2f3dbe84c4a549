// The small dialog of 「番号で開始…」: the player types a board number, 1 to 999999, and
// starts that board with OK, or leaves with キャンセル.
#pragma once

#include <QDialog>
#include <optional>

#include "core/board/types.h"

class QLabel;
class QLineEdit;

class BoardNumberDialog : public QDialog {
    Q_OBJECT

  public:
    // Opens with `preset` in the box (the board in play, so that it can be told or dealt
    // again at once).
    explicit BoardNumberDialog(Int32 preset, QWidget* parent = nullptr);

    // The number OK took.
    Int32 Number() const { return number_; }

    // Takes only a board number: anything else in the box is refused with the range said
    // under it, and the box stays open for the number to be typed again.
    void accept() override;

  private:
    QLineEdit* box_ = nullptr;
    QLabel* refusal_ = nullptr;
    Int32 number_ = 0;
};

// Asks for a board number, modally; empty when the player cancels.
std::optional<Int32> AskBoardNumber(QWidget* parent, Int32 preset);
