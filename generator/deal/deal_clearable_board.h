// Dealing only boards that can be cleared: every deal is followed by the solver, and a
// board it does not prove clearable is dealt again from the same random source.
#pragma once

#include <functional>

#include "core/board/game_context.h"

// After this many deals the last board stands, proven or not.
constexpr int kMaxClearableDeals = 10;
// Smaller than the solver's own budget: a board that takes long to prove is dealt again
// sooner, which is quicker than settling it.
constexpr long kClearableDealBudget = 5000;

// Whole deals, each with every rule of DealBoard; returns how many were made, and whether
// the last one was proven clearable.
struct ClearableDeal {
    int deals = 0;
    bool proven = false;
};
ClearableDeal DealClearableBoard(GameContext& game, Int16 form,
                                 long positionBudget = kClearableDealBudget);

// The same for boards that `deal` deals into `game`.
ClearableDeal DealUntilClearable(GameContext& game, const std::function<void()>& deal,
                                 long positionBudget = kClearableDealBudget);
