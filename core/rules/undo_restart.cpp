#include "core/rules/undo_restart.h"

#include "core/board/show_board.h"
#include "core/rules/check_board.h"
#include "core/rules/clock.h"
#include "core/rules/marks.h"

namespace {

void CopyCell(Board& board, int toCol, int toRow, int fromCol, int fromRow) {
    board.tagGrid[toCol][toRow] = board.tagGrid[fromCol][fromRow];
    board.textGrid[toCol][toRow] = board.textGrid[fromCol][fromRow];
}

// Column c comes back as an empty column; the columns from c on move one to the right.
// The texts left in the reopened column belong to no block and are never shown.
void OpenColumn(Board& board, int c) {
    for (int i = 2; i >= c; --i) {
        for (int r = 0; r <= board.rows - 1; ++r) {
            CopyCell(board, i + 1, r, i, r);
            if (i == c)
                board.tagGrid[i][r] = EMPTY;
        }
    }
}

// The blocks from (col, row) up rise by one and the block taken away comes back.
void RaiseColumn(Board& board, int col, int row, Int16 tag, const std::u16string& text) {
    for (int i = board.rows - 2; i >= row; --i)
        CopyCell(board, col, i + 1, col, i);
    board.textGrid[col][row] = text;
    board.tagGrid[col][row] = tag;
}

// The pair was found on the board before the move; the board the move is taken back to
// has one of its own, at least the pair taken back. The numbered blocks before the first
// deal offer none until the next move on them.
void ForgetHintPair(GameContext& game) {
    ClearHintMarks(game);
    game.board.hintSecond = -1;
}

}  // namespace

void UndoMove(GameContext& game) {
    Board& board = game.board;
    if (board.moveCounter <= 1)
        return;
    // A pending pick would now stand for whatever block comes back into its cell.
    WithdrawPick(game);
    ForgetHintPair(game);
    --board.moveCounter;
    BoundedArray<Int16, 0, 5>& entry = board.undoStack[board.moveCounter];
    board.firstCol = static_cast<Int16>(ColumnOf(entry[kFirstIndexSlot]));
    board.firstRow = static_cast<Int16>(RowOf(entry[kFirstIndexSlot]));
    board.secondCol = static_cast<Int16>(ColumnOf(entry[kSecondIndexSlot]));
    board.secondRow = static_cast<Int16>(RowOf(entry[kSecondIndexSlot]));
    const Int16 c1 = entry[kFirstCloseUpSlot];
    const Int16 c2 = entry[kSecondCloseUpSlot];
    entry[kFirstCloseUpSlot] = 0;
    entry[kSecondCloseUpSlot] = 0;
    // The later close-up is taken back first, then the falls, second block first: the move
    // run backwards.
    if (c2 != 0)
        OpenColumn(board, c2 - 1);
    if (c1 != 0)
        OpenColumn(board, c1 - 1);
    const std::u16string& firstText = board.undoTexts[board.moveCounter][0];
    const std::u16string& secondText = board.undoTexts[board.moveCounter][1];
    RaiseColumn(board, board.secondCol, board.secondRow, entry[kSecondTagSlot], secondText);
    RaiseColumn(board, board.firstCol, board.firstRow, entry[kFirstTagSlot], firstText);
    if (HasDealtBoard(board))
        FindHintPair(board);
    ShowBoardOn(board, game.window);
    if (game.observer != nullptr)
        game.observer->MoveUndone(board);
}

void RestartBoard(GameContext& game) {
    Board& board = game.board;
    // Moves on the numbered blocks before the first deal have no dealt board to go back to.
    if (!HasDealtBoard(board))
        return;
    // The dealt blocks come back under the marks: neither the pick nor the hint pair holds.
    WithdrawPick(game);
    ClearHintMarks(game);
    board.moveCounter = 1;
    board.undoStack.FillAll(0);
    for (int c = 0; c <= 3; ++c) {
        for (int r = 0; r <= board.rows - 1; ++r) {
            const Int16 k = BlockIndex(c, r);
            board.tagGrid[c][r] = board.dealtTags[c][r];
            board.textGrid[c][r] = board.dealtTexts[c][r];
            game.window.SetBlockVisible(k, true);
            game.window.SetBlockCaption(k, board.dealtTexts[c][r]);
            game.window.SetBlockBold(k, board.dealtTags[c][r] < 0);
        }
    }
    // The dealt board's pair, as the deal found it.
    FindHintPair(board);
    // startSeconds stays: the time spent before the restart still counts.
    game.window.SetTimerInterval(kClockInterval);
    if (game.observer != nullptr)
        game.observer->BoardRestarted(board);
}

bool CanUndo(const Board& board) {
    return board.moveCounter != 1;
}

bool CanRestart(const Board& board) {
    return CanUndo(board) && HasDealtBoard(board);
}
