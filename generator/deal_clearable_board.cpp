/*
 * Deals whole boards again and again until the solver proves one clearable or kMaxClearableDeals
 * is reached; the last board dealt stays in play either way.
 */
#include "generator/deal_clearable_board.h"

#include "generator/deal_board.h"
#include "generator/solve_board.h"

ClearableDeal DealClearableBoard(GameContext& game, long positionBudget) {
    ClearableDeal result;
    while (result.deals < kMaxClearableDeals && !result.proven) {
        DealBoard(game);
        ++result.deals;
        result.proven = SolveBoard(game.board.tagGrid, game.board.rows, positionBudget).answer ==
                        Solvability::kClearable;
    }
    return result;
}
