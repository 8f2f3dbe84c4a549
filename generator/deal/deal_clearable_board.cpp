/*
 * Deals and solves in turn until a board is proven clearable or the deal limit is reached, leaving
 * the last one dealt in `game`.
 */
#include "generator/deal/deal_clearable_board.h"

#include "generator/deal/deal_board.h"
#include "generator/solver/solve_board.h"

ClearableDeal DealClearableBoard(GameContext& game, Int16 form, long positionBudget) {
    return DealUntilClearable(
        game, [&game, form] { DealBoard(game, form); }, positionBudget);
}

ClearableDeal DealUntilClearable(GameContext& game, const std::function<void()>& deal,
                                 long positionBudget) {
    ClearableDeal result;
    while (result.deals < kMaxClearableDeals && !result.proven) {
        deal();
        ++result.deals;
        // Any other answer, such as an undecided one, counts as unproven.
        result.proven = SolveBoard(game.board.tagGrid, game.board.rows, positionBudget).answer ==
                        Solvability::kClearable;
    }
    return result;
}
