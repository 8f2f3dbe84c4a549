// Dealing a new board: pair groups drawn under the uniqueness rules, blocks placed at random
// in the rows in play, texts written, dealt copies kept, the old marks cleared, the clock set.
#pragma once

#include "core/board/game_context.h"
#include "core/board/types.h"

// The groups are of expression form `form` (0..3), each of its own with kMixedForm.
void DealBoard(GameContext& game, Int16 form);
