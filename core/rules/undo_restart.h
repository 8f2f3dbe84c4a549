// Going back: taking back the last move, and replaying the board as it was dealt.
#pragma once

#include "core/board/game_context.h"

// Runs the last undo entry backwards. Does nothing when no move can be taken back. A pending
// pick is withdrawn, the hint marks cleared, and on a dealt board the hint pair looked for
// again on the board taken back to.
void UndoMove(GameContext& game);
// Puts the dealt board back, forgets all moves and sets the clock running; the clock keeps
// counting from the deal. A pending pick is withdrawn, the hint marks cleared and the dealt
// board's hint pair found again. Before the first deal there is nothing to put back, and it
// does nothing.
void RestartBoard(GameContext& game);

// Whether the menus offer Undo and Restart right now. Moves made on the numbered blocks
// before the first deal can be undone, but there is no dealt board to restart.
bool CanUndo(const Board& board);
bool CanRestart(const Board& board);
