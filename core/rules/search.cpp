/*
 * Underlines the hint pair kept on the board and sets searchUsed, behind the same CanSearch test
 * that the menus ask.
 */
#include "core/rules/search.h"

void Search(GameContext& game) {
    Board& board = game.board;
    // The expression-form button reaches here whatever the menu shows.
    if (!CanSearch(board))
        return;
    game.module1.searchUsed = 1;
    game.window.SetBlockUnderline(board.hintFirst, true);
    game.window.SetBlockUnderline(board.hintSecond, true);
}

bool CanRestart(const Board& board) {
    return CanUndo(board) && HasDealtBoard(board);
}

bool CanUndo(const Board& board) {
    return board.moveCounter != 1;
}

bool CanSearch(const Board& board) {
    // Only hintSecond is tested, since -1 there marks that no pair is remembered.
    return board.moveCounter != 1 && board.hintSecond != -1;
}
