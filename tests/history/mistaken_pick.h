// A mistaken pick on a dealt board, for the games that the tests run in processes of their
// own: two blocks that are no partners.
#pragma once

#include "core/board/board.h"
#include "core/board/types.h"

// A block of the board that is no partner of the one in the bottom-left corner; -1 when
// there is none.
inline Int16 NoPartnerOfTheCorner(const Board& board) {
    const Int16 corner = board.tagGrid[0][0];
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < board.rows; ++r)
            if ((c != 0 || r != 0) && board.tagGrid[c][r] != -corner)
                return BlockIndex(c, r);
    return -1;
}
