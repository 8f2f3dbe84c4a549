// Redo: the moves taken back since the last move, deal or restart, to be played again in
// the reverse order of their undoing.
#pragma once

#include <optional>
#include <vector>

#include "core/board/game_context.h"

class RedoList {
  public:
    // Takes back the last move, as UndoMove does, and keeps it to be played again.
    void TakeBack(GameContext& game);
    // Plays the move taken back last once more, by the same two presses that first made
    // it: the same fall and close-up, the same undo entry, then the repaint and the look at
    // the board that follow every move. A pending pick is withdrawn first, as undo does.
    // Returns how the game ended, when the move ended it.
    std::optional<GameEnd> RedoMove(GameContext& game);
    // A move, a deal or a restart: what was taken back can no longer be played again.
    void Forget() { moves_.clear(); }

    bool CanRedo() const { return !moves_.empty(); }

  private:
    // The two cells of a move and the tags they held, as its undo entry recorded them.
    struct TakenBack {
        Int16 first;
        Int16 firstTag;
        Int16 second;
        Int16 secondTag;
    };
    bool StillStands(const Board& board, const TakenBack& move) const;

    std::vector<TakenBack> moves_;
};
