#include "core/rules/pick_block.h"

#include <cstdlib>
#include <utility>

#include "core/board/show_board.h"
#include "core/rules/check_board.h"
#include "core/rules/marks.h"

namespace {

using TagColumn = BoundedArray<Int16, -1, 15>;
using TextColumn = BoundedArray<std::u16string, 0, 15>;

// Same column or same row at any distance, or diagonal neighbours.
bool PositionAllows(const Board& board) {
    int dr = std::abs(board.firstRow - board.secondRow);
    int dc = std::abs(board.firstCol - board.secondCol);
    return (dr == 1 && dc == 1) || board.firstCol == board.secondCol ||
           board.firstRow == board.secondRow;
}

bool TagsArePartners(const Board& board) {
    return board.tagGrid[board.firstCol][board.firstRow] ==
           -board.tagGrid[board.secondCol][board.secondRow];
}

// The first block of a move in one column is the upper one, so that its fall leaves the
// lower one in place and undo can raise the lower one's column first.
void PutUpperBlockFirst(Board& board) {
    if (board.firstCol == board.secondCol && board.firstRow < board.secondRow) {
        Int16 row = board.firstRow;
        board.firstRow = board.secondRow;
        board.secondRow = row;
    }
}

void RecordMove(Board& board, Int16 e) {
    BoundedArray<Int16, 0, 5>& entry = board.undoStack[e];
    entry[kFirstIndexSlot] = BlockIndex(board.firstCol, board.firstRow);
    entry[kFirstTagSlot] = board.tagGrid[board.firstCol][board.firstRow];
    entry[kSecondIndexSlot] = BlockIndex(board.secondCol, board.secondRow);
    entry[kSecondTagSlot] = board.tagGrid[board.secondCol][board.secondRow];
    board.undoTexts[e][0] = board.textGrid[board.firstCol][board.firstRow];
    board.undoTexts[e][1] = board.textGrid[board.secondCol][board.secondRow];
}

// The blocks above (col, row) come down by one; the top row in play takes the EMPTY row
// just above it. The cell taken from is written over next, or is that EMPTY row, whose text
// belongs to no block: texts are moved, not copied.
void FallInColumn(Board& board, int col, int row) {
    TagColumn& tags = board.tagGrid[col];
    TextColumn& texts = board.textGrid[col];
    for (int r = row; r <= board.rows - 1; ++r) {
        tags[r] = tags[r + 1];
        texts[r] = std::move(texts[r + 1]);
    }
}

// Columns right of i move one to the left; the always EMPTY column 4 fills column 3.
void ShiftColumnsLeft(Board& board, int i) {
    for (int j = i; j <= 3; ++j) {
        TagColumn& tags = board.tagGrid[j];
        TextColumn& texts = board.textGrid[j];
        const TagColumn& nextTags = board.tagGrid[j + 1];
        TextColumn& nextTexts = board.textGrid[j + 1];
        for (int r = 0; r <= board.rows - 1; ++r) {
            tags[r] = nextTags[r];
            texts[r] = std::move(nextTexts[r]);
        }
    }
}

// Blocks of a column always stand together from row 0 up, so an EMPTY bottom cell means an
// empty column. Every shift takes a slot, even one that moves an empty column onto an empty
// one, and two slots always suffice.
void CloseUpEmptyColumns(Board& board, Int16 e) {
    int s = kFirstCloseUpSlot;
    for (int i = 0; i <= 2; ++i) {
        while (board.tagGrid[i][0] == EMPTY && s <= kSecondCloseUpSlot) {
            board.undoStack[e][s] = static_cast<Int16>(i + 1);
            ++s;
            ShiftColumnsLeft(board, i);
        }
    }
}

std::optional<GameEnd> TakePair(GameContext& game) {
    Board& board = game.board;
    PutUpperBlockFirst(board);
    Int16 e = board.moveCounter;
    RecordMove(board, e);
    FallInColumn(board, board.firstCol, board.firstRow);
    FallInColumn(board, board.secondCol, board.secondRow);
    CloseUpEmptyColumns(board, e);
    ++board.moveCounter;
    if (game.observer != nullptr)
        game.observer->MoveTaken(board);
    ShowMoveOn(board, e, game.window);
    const std::optional<GameEnd> end = CheckBoard(game);
    game.window.FocusStartButton();
    return end;
}

// Partners in the wrong places are told apart from blocks that do not belong together.
void ReportWithdrawnPick(GameContext& game) {
    if (game.observer == nullptr)
        return;
    const Board& board = game.board;
    const PickRefusal reason = TagsArePartners(board) ? PickRefusal::Position : PickRefusal::Tags;
    game.observer->PickWithdrawn(board, BlockIndex(board.firstCol, board.firstRow),
                                 BlockIndex(board.secondCol, board.secondRow), reason);
}

std::optional<GameEnd> CompletePick(GameContext& game) {
    Board& board = game.board;
    // Every second press takes the hint marks and the pick mark away, valid pick or not.
    ClearHintMarks(game);
    WithdrawPick(game);
    if (board.firstCol == board.secondCol && board.firstRow == board.secondRow)
        return std::nullopt;
    if (!PositionAllows(board) || !TagsArePartners(board)) {
        ReportWithdrawnPick(game);
        return std::nullopt;
    }
    // Only moves before the first deal, which never empty a cell, can use up the stack;
    // a move with no entry left to record into is withdrawn like an invalid pick.
    if (board.moveCounter > kLastUndoEntry)
        return std::nullopt;
    return TakePair(game);
}

}  // namespace

std::optional<GameEnd> PickBlock(GameContext& game, Int16 k) {
    Board& board = game.board;
    if (k < 0 || k >= kBlockCount)
        return std::nullopt;
    board.secondCol = static_cast<Int16>(ColumnOf(k));
    board.secondRow = static_cast<Int16>(RowOf(k));
    // The row just above the rows in play still passes: before the first deal it holds a
    // visible block like any other.
    if (board.secondCol > 4 || board.secondRow > board.rows)
        return std::nullopt;
    ++board.pickCount;
    if (board.pickCount == 1) {
        game.window.SetBlockItalic(k, true);
        board.firstCol = board.secondCol;
        board.firstRow = board.secondRow;
        board.firstIndex = k;
        return std::nullopt;
    }
    return CompletePick(game);
}
