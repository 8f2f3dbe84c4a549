// The review board: a board of the usual size and layout in which at least half of the pair
// groups are of the kinds the pupil is due to review, beside each the wrong answer its error
// gives as another group's answer, so that the same mistake can be made, named and overcome.
#pragma once

#include <vector>

#include "core/board/deal_choices.h"
#include "core/board/game_context.h"
#include "core/review/review_boxes.h"
#include "generator/deal/deal_clearable_board.h"

// The groups of due kinds on a board of `rows` groups: half of them, rounded up.
int DueGroupCount(Int16 rows);

// Whether a board can carry the answer the error gives for an expression of the kind, as
// another group's answer, under the rules of the deal, for some numbers of the kind.
bool ErrorCanBePlanted(PickError error, ExpressionKind kind);

// Deals a review board on the board's rows from the game's random source. The first
// DueGroupCount groups take the kinds of `due` in its order (most overdue first), each
// again when there are fewer; their expressions stand in the columns in turn. The other
// groups are of expression form `form`, of any form with kMixedForm. For a due kind with an
// error, where the numbers allow, one of its expressions gets beside it another group whose
// answer is the one that error gives. A review board has no number.
void DealReviewBoard(GameContext& game, const std::vector<DueKind>& due, Int16 form);

// In the form chosen; with clearable boards only, dealt again, as the plain deal is, until
// the solver proves one clearable.
ClearableDeal DealReview(GameContext& game, const std::vector<DueKind>& due,
                         const DealChoices& choices, long positionBudget = kClearableDealBudget);
