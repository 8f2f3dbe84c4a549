/*
 * Brings the visibility, weight and caption of each block in play in line with its cell in the
 * board's grids.
 */
#include "core/show_board.h"

void ShowBoardOn(const Board& board, WindowOps& window) {
    for (int c = 0; c <= 3; ++c) {
        for (int r = 0; r <= board.rows - 1; ++r) {
            const Int16 k = BlockIndex(c, r);
            const Int16 tag = board.tagGrid[c][r];
            if (tag == EMPTY) {
                // A hidden block keeps its old caption until its cell is filled again.
                window.SetBlockVisible(k, false);
                continue;
            }
            window.SetBlockVisible(k, true);
            window.SetBlockBold(k, tag < 1);  // answer blocks carry the negative tags
            window.SetBlockCaption(k, board.textGrid[c][r]);
        }
    }
}
