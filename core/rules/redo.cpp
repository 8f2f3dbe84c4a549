#include "core/rules/redo.h"

#include "core/rules/marks.h"
#include "core/rules/pick_block.h"
#include "core/rules/undo_restart.h"

void RedoList::TakeBack(GameContext& game) {
    Board& board = game.board;
    if (board.moveCounter <= 1)
        return;
    UndoMove(game);
    // Undo leaves the entry's cells and tags in place; only its close-ups are cleared, and
    // the move works them out again.
    const BoundedArray<Int16, 0, 5>& entry = board.undoStack[board.moveCounter];
    moves_.push_back({entry[kFirstIndexSlot], entry[kFirstTagSlot], entry[kSecondIndexSlot],
                      entry[kSecondTagSlot]});
}

std::optional<GameEnd> RedoList::RedoMove(GameContext& game) {
    if (moves_.empty())
        return std::nullopt;
    const TakenBack move = moves_.back();
    moves_.pop_back();
    // The board can only have changed under the list by a move, deal or restart that
    // should have forgotten it; two blocks no longer there are not conjured back.
    if (!StillStands(game.board, move)) {
        Forget();
        return std::nullopt;
    }
    if (game.board.pickCount != 0)
        WithdrawPick(game);
    PickBlock(game, move.first);
    return PickBlock(game, move.second);
}

bool RedoList::StillStands(const Board& board, const TakenBack& move) const {
    return board.tagGrid[ColumnOf(move.first)][RowOf(move.first)] == move.firstTag &&
           board.tagGrid[ColumnOf(move.second)][RowOf(move.second)] == move.secondTag &&
           board.moveCounter <= kLastUndoEntry;
}
