// The repaint of the rows in play, expressed in the window's block operations: the whole
// board, or only the cells a move can have changed.
#pragma once

#include "core/board/board.h"
#include "core/board/window_ops.h"

// Hides the block of every EMPTY cell in play; shows every other one with its text, in
// bold for an answer block. Rows above the rows in play, italic and underline are left.
void ShowBoardOn(const Board& board, WindowOps& window);

// The same for the cells the move of undo entry e changed, in the same order: the two
// columns it took a block from, from that block's row up, and every column from the first
// one it closed up. The rest of the board shows what it showed before the move; before the
// first deal, when the wall shows the blocks' numbers, the whole board is repainted.
void ShowMoveOn(const Board& board, Int16 e, WindowOps& window);
