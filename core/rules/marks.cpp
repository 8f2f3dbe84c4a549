#include "core/rules/marks.h"

void ClearHintMarks(GameContext& game) {
    const Board& board = game.board;
    game.window.SetBlockUnderline(board.hintFirst, false);
    if (board.hintSecond >= 0)
        game.window.SetBlockUnderline(board.hintSecond, false);
}

void WithdrawPick(GameContext& game) {
    game.board.pickCount = 0;
    game.window.SetBlockItalic(game.board.firstIndex, false);
}
