// Dealing only clearable boards: the board that stands is the first of the plain deals from
// the same random source that the solver proves clearable, and it obeys every rule of the
// deal; after the bound on deals the last board stands.
#include <gtest/gtest.h>

#include "core/board/names.h"
#include "generator/deal/deal_board.h"
#include "generator/deal/deal_clearable_board.h"
#include "generator/solver/solve_board.h"
#include "tests/generator/dealt_board_checks.h"
#include "tests/support/fakes.h"

namespace {

// A game dealt from its own seeded source.
struct SeededGame : TestGameWith<StdRandomSource> {
    SeededGame(Int16 level, Int16 form, std::uint64_t seed) : TestGameWith(seed) {
        choices.level = level;
        choices.form = form;
        board.rows = RowsForLevel(level);
    }
};

// Plain deals until one is proven clearable or the bound is reached, and how many.
int PlainDealsUntilProven(SeededGame& g, long budget) {
    for (int n = 1;; ++n) {
        DealBoard(g.game, g.choices.form);
        if (n == kMaxClearableDeals ||
            SolveBoard(g.board.tagGrid, g.board.rows, budget).answer == Solvability::kClearable)
            return n;
    }
}

TEST(DealClearableBoard, StopsAtTheFirstProvenDealOfTheSameDraws) {
    SeededGame clearable(4, kMixedForm, 77);
    SeededGame plain(4, kMixedForm, 77);
    int dealtAgain = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        clearable.window.ClearCalls();
        const ClearableDeal deal = DealClearableBoard(clearable.game, clearable.choices.form);
        ASSERT_TRUE(deal.proven);
        ASSERT_EQ(deal.deals, PlainDealsUntilProven(plain, kClearableDealBudget));
        ASSERT_EQ(clearable.board.tagGrid, plain.board.tagGrid);
        ASSERT_EQ(clearable.board.textGrid, plain.board.textGrid);
        ASSERT_EQ(clearable.board.dealtTags, plain.board.dealtTags);
        const std::vector<std::string> faults =
            DealFaults(clearable.board, clearable.choices.form, clearable.window);
        ASSERT_TRUE(faults.empty()) << Joined(faults);
        dealtAgain += deal.deals > 1 ? 1 : 0;
    }
    // The seed is chosen so that some boards are not proven at once.
    EXPECT_GT(dealtAgain, 0);
}

TEST(DealClearableBoard, AfterTheBoundTheLastDealStands) {
    SeededGame clearable(3, 0, 5);
    SeededGame plain(3, 0, 5);
    const ClearableDeal deal =
        DealClearableBoard(clearable.game, clearable.choices.form, 0);  // nothing is proven
    EXPECT_FALSE(deal.proven);
    EXPECT_EQ(deal.deals, kMaxClearableDeals);
    for (int n = 0; n < kMaxClearableDeals; ++n)
        DealBoard(plain.game, plain.choices.form);
    EXPECT_EQ(clearable.board.tagGrid, plain.board.tagGrid);
    EXPECT_EQ(clearable.board.startSeconds, plain.board.startSeconds);
    EXPECT_EQ(clearable.board.moveCounter, 1);
}

}  // namespace
