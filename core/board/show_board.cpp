#include "core/board/show_board.h"

#include <algorithm>

namespace {

// Rows `from` to the top row in play of column c.
void ShowColumn(const Board& board, int c, int from, WindowOps& window) {
    const BoundedArray<Int16, -1, 15>& tags = board.tagGrid[c];
    const BoundedArray<std::u16string, 0, 15>& texts = board.textGrid[c];
    for (int r = from; r <= board.rows - 1; ++r) {
        const Int16 k = BlockIndex(c, r);
        const Int16 tag = tags[r];
        if (tag == EMPTY) {
            window.SetBlockVisible(k, false);
            continue;
        }
        window.SetBlockVisible(k, true);
        window.SetBlockBold(k, tag < 1);  // answer blocks carry the negative tags
        window.SetBlockCaption(k, texts[r]);
    }
}

}  // namespace

void ShowBoardOn(const Board& board, WindowOps& window) {
    for (int c = 0; c <= 3; ++c)
        ShowColumn(board, c, 0, window);
}

// A fall changes a column from the taken block's row up; a close-up changes every column
// from the one closed up, since those to its right slid into it. Before the first deal the
// wall shows the blocks' numbers, which any move paints over as the board's empty texts.
void ShowMoveOn(const Board& board, Int16 e, WindowOps& window) {
    if (!HasDealtBoard(board)) {
        ShowBoardOn(board, window);
        return;
    }
    const BoundedArray<Int16, 0, 5>& entry = board.undoStack[e];
    const int closedFrom = entry[kFirstCloseUpSlot] != 0 ? entry[kFirstCloseUpSlot] - 1 : 4;
    const int firstCol = ColumnOf(entry[kFirstIndexSlot]);
    const int secondCol = ColumnOf(entry[kSecondIndexSlot]);
    for (int c = 0; c <= 3; ++c) {
        int from = board.rows;
        if (c >= closedFrom)
            from = 0;
        if (c == firstCol)
            from = std::min(from, RowOf(entry[kFirstIndexSlot]));
        if (c == secondCol)
            from = std::min(from, RowOf(entry[kSecondIndexSlot]));
        ShowColumn(board, c, from, window);
    }
}
