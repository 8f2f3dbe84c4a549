// Where the keyboard focus goes on the wall of blocks: arrow-key steps, and the block to
// come back to after a move, both over the blocks that are on show.
#pragma once

#include <functional>

#include "core/board/types.h"

using BlockShown = std::function<bool(Int16 k)>;

// The nearest block on show from k in the direction (dCol, dRow), one of them 0 and the
// other ±1 (dRow +1 is up, towards higher rows); blocks not on show are passed over. k
// itself when there is none before the edge of the wall.
Int16 NextBlockInDirection(Int16 k, int dCol, int dRow, const BlockShown& shown);

// The block on show closest to cell k (k itself when on show), counting column and row
// steps; on a tie the one fewer columns away, then the lower index. -1 when none is on show.
Int16 NearestShownBlock(Int16 k, const BlockShown& shown);
