// Dealing a new board: pair groups drawn under the uniqueness rules, blocks placed at random
// in the rows in play, texts written, dealt copies kept, the old marks cleared, the clock set.
#pragma once

#include "core/board/game_context.h"

void DealBoard(GameContext& game);
