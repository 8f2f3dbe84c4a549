// Going back: taking back the last move, and replaying the board as it was dealt.
#pragma once

#include "core/board/game_context.h"

// Runs the last undo entry backwards. Does nothing when no move can be taken back. A pending
// pick is withdrawn and the hint pair forgotten.
void UndoMove(GameContext& game);
// Puts the dealt board back, forgets all moves and sets the clock running; the clock keeps
// counting from the deal. A pending pick is withdrawn and the hint marks cleared. Before the
// first deal there is nothing to put back, and it does nothing.
void RestartBoard(GameContext& game);

// Whether the menus offer Undo and Restart right now. Moves made on the numbered blocks
// before the first deal can be undone, but there is no dealt board to restart.
bool CanUndo(const Board& board);
bool CanRestart(const Board& board);
