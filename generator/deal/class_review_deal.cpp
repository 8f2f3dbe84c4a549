/*
 * Deals a review with a random source made from the seed, so equal seeds give the deal the same
 * sequence of draws.
 */
#include "generator/deal/class_review_deal.h"

#include "core/platform/random_source.h"
#include "generator/deal/review_deal.h"

void DealClassReviewBoard(GameContext& game, std::uint64_t seed, const std::vector<DueKind>& kinds,
                          const DealChoices& choices) {
    SplitMixRandomSource source(seed);
    GameContext seeded{game.board, game.window, source, game.clock};
    DealReview(seeded, kinds, choices);
}
