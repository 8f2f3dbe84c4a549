// The steps every deal of a board takes, whatever decides its groups: the last game's
// counters and grid emptied, each block written into its cell, the blocks shown, the clock
// set counting.
#pragma once

#include "core/board/game_context.h"

struct Cell {
    int column;
    int row;
};

// The clock's timer running and the last game's moves and undo entries cleared.
void StartDeal(GameContext& game);

// Takes in the sentinel column 4 and the rows above those in play; row -1 keeps its 0.
void EmptyTagGrid(Board& board);

// A free cell among the rows in play: a column, then a row, drawn until one is free.
Cell DrawFreeCell(GameContext& game, Int16 rows);
// A free cell of `column`, its row drawn until one is free; the column has one.
Cell DrawFreeCellIn(GameContext& game, int column, Int16 rows);

// Writes an expression block of group j (tag +j, plain type) or an answer block (-j, bold)
// into `cell`, in the grid, its dealt copy and the window. An expression of forms 1 and 2
// takes a draw for its text.
void WriteBlock(GameContext& game, Cell cell, int j, Int16 groupForm, Int16 a, Int16 b, Int16 c,
                bool answer);

// The old board's pick and hint marks cleared, which would otherwise stand on the new
// blocks, the new board's hint pair found, the dealt blocks shown, the clock counting from
// now.
void FinishDeal(GameContext& game);
