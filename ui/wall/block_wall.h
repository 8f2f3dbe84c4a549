// The wall of sixty block buttons: their places, tab order and arrow keys, where the focus
// goes, what the session tells them to show, and every press handed to the session.
#pragma once

#include <QList>
#include <QObject>
#include <functional>

#include "core/board/bounded_array.h"
#include "core/board/types.h"

// The blocks' face, in points at the design size.
constexpr double kBlockPointSize = 15.75;

class BlockButton;
class ClientScale;
class GameSession;
class QWidget;

class BlockWall : public QObject {
    Q_OBJECT

  public:
    // Block 0 at its designed place on `client`, the others as its copies touching each
    // other, row 0 at the bottom, every one on show with its number. A block that vanishes
    // with the focus hands it to `startButton`.
    BlockWall(QWidget& client, QWidget& startButton, GameSession& session);

    BlockButton* Block(Int16 k) const { return buttons_[k]; }
    QList<QWidget*> Blocks() const;

    // The blocks in index order after `before` and ahead of `after` in the tab order.
    void SetTabOrder(QWidget* before, QWidget* after);
    // Every block keeps its design place and font at the factor of `scale`.
    void FollowScale(ClientScale& scale);

    // Runs a command given from the keys: when the player is on the wall, a move it makes
    // keeps them there, as a move pressed with the keys does.
    void RunFromKeys(const std::function<void()>& command);

  private:
    void MakeBlocks(QWidget& client);
    void ConnectSession();
    void Press(Int16 k);
    void KeyPress(Int16 k);
    void Step(Int16 k, int dCol, int dRow);
    bool ShownAt(Int16 k) const;
    void SetShown(Int16 k, bool shown);
    void FocusAfterMove();

    QWidget& startButton_;
    GameSession& session_;
    BoundedArray<BlockButton*, 0, 59> buttons_{};
    // The block pressed from the keyboard while that press runs, -1 otherwise.
    Int16 keyPressedBlock_ = -1;
};
