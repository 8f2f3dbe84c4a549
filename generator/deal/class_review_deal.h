// One review board for a whole class: dealt as 復習 deals a pupil's, from the class's
// commonest kinds and errors, its draws from the seed the teacher's assignment carries, so
// that every pupil's game deals the very same board.
#pragma once

#include <cstdint>
#include <vector>

#include "core/board/deal_choices.h"
#include "core/board/game_context.h"
#include "core/review/review_boxes.h"

// The board of `seed` and `kinds` (the commonest first) in the form and choice of clearable
// boards chosen, on the board's rows; the game's own random source is not drawn from.
void DealClassReviewBoard(GameContext& game, std::uint64_t seed, const std::vector<DueKind>& kinds,
                          const DealChoices& choices);
