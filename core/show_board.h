// The repaint of the rows in play, expressed in the window's block operations.
#pragma once

#include "core/board.h"
#include "core/window_ops.h"

// Hides the block of every EMPTY cell in play; shows every other one with its text, in
// bold for an answer block. Rows above the rows in play, italic and underline are left.
void ShowBoardOn(const Board& board, WindowOps& window);
