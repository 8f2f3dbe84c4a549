// What is told about a game as it is played, to whoever keeps a record or explains a
// mistake: picks, moves, undo and restart from the rules, the end from whoever runs it.
#pragma once

#include <vector>

#include "core/board/board.h"

// Why a second press was withdrawn: the two blocks are no partners, or they are partners
// that stand neither in one column or row nor diagonally next to each other.
enum class PickRefusal { Tags, Position };

enum class GameEnd { Cleared, Stuck };

class GameObserver {
  public:
    virtual ~GameObserver() = default;

    // The board is as it was before the press; the pick's cells are first and second.
    virtual void PickWithdrawn(const Board& board, Int16 firstIndex, Int16 secondIndex,
                               PickRefusal reason) = 0;
    // After the pair has gone and moveCounter has risen, before the repaint.
    virtual void MoveTaken(const Board& board) = 0;
    virtual void MoveUndone(const Board& board) = 0;
    virtual void BoardRestarted(const Board& board) = 0;
    // A stuck board once its message is closed and the clock stopped; a cleared one once the
    // results window (if any) has closed.
    virtual void GameEnded(const Board& board, GameEnd end) = 0;
};

// Passes every report on to each of several observers, in the order they were added.
class GameObservers : public GameObserver {
  public:
    void Add(GameObserver& observer) { observers_.push_back(&observer); }

    void PickWithdrawn(const Board& board, Int16 firstIndex, Int16 secondIndex,
                       PickRefusal reason) override {
        for (GameObserver* o : observers_)
            o->PickWithdrawn(board, firstIndex, secondIndex, reason);
    }
    void MoveTaken(const Board& board) override {
        for (GameObserver* o : observers_)
            o->MoveTaken(board);
    }
    void MoveUndone(const Board& board) override {
        for (GameObserver* o : observers_)
            o->MoveUndone(board);
    }
    void BoardRestarted(const Board& board) override {
        for (GameObserver* o : observers_)
            o->BoardRestarted(board);
    }
    void GameEnded(const Board& board, GameEnd end) override {
        for (GameObserver* o : observers_)
            o->GameEnded(board, end);
    }

  private:
    std::vector<GameObserver*> observers_;
};
