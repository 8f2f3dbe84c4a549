/*
 * Changes underlines and italics through the window, taking the blocks to mark from the indices
 * the board remembers.
 */
#include "core/rules/marks.h"

bool ShowHintPair(GameContext& game) {
    const Board& board = game.board;
    // The expression-form button reaches here whatever the menu shows.
    if (!CanShowHintPair(board))
        return false;
    game.window.SetBlockUnderline(board.hintFirst, true);
    game.window.SetBlockUnderline(board.hintSecond, true);
    return true;
}

bool CanShowHintPair(const Board& board) {
    if (board.hintSecond == -1)
        return false;
    return HasDealtBoard(board) || board.moveCounter != 1;
}

void ClearHintMarks(GameContext& game) {
    const Board& board = game.board;
    game.window.SetBlockUnderline(board.hintFirst, false);
    // A scan without a hit resets only hintSecond, and -1 names no block.
    if (board.hintSecond >= 0)
        game.window.SetBlockUnderline(board.hintSecond, false);
}

void WithdrawPick(GameContext& game) {
    // PickBlock counts up from 0, so the next press is a first pick again.
    game.board.pickCount = 0;
    game.window.SetBlockItalic(game.board.firstIndex, false);
}
