// Going back: taking back the last move, and replaying the board as it was dealt.
#pragma once

#include "core/game_context.h"

// Runs the last undo entry backwards. Does nothing when no move can be taken back.
void UndoMove(GameContext& game);
// Puts the dealt board back, forgets all moves and sets the clock running; the clock keeps
// counting from the deal.
void RestartBoard(GameContext& game);
