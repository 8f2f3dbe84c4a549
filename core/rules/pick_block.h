// Taking a pair: every press on a block button comes here.
#pragma once

#include <optional>

#include "core/board/game_context.h"

// A first press marks block k; a second press takes the pair when the two blocks stand in
// one column, one row or touch diagonally and their tags add up to 0. A pair vanishes, the
// blocks above fall, emptied columns close up from the right, and the move is recorded for
// undo; any other second press is withdrawn silently. Returns how the game ended when the
// move took the last pair or left no pair to take.
std::optional<GameEnd> PickBlock(GameContext& game, Int16 k);
