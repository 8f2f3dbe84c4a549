// Mixed mode can reach a group whose every possible constant an earlier group already
// uses; the deal then starts over with fresh draws.
#include <gtest/gtest.h>

#include "generator/deal/deal_board.h"
#include "tests/generator/deal_script.h"
#include "tests/generator/dealt_board_checks.h"
#include "tests/support/fakes.h"

namespace {

constexpr int kRows = 11;
constexpr int kWide = 15;

// Fills the cells in order, column by column, each at the first try.
void FillCells(DealScript& s, int& next, int count) {
    for (int n = 0; n < count; ++n, ++next)
        s.Cell(next / kRows, next % kRows, kRows);
}

// Ten form-3 groups whose sums, products and constants are together every value of the
// wide range: no constant is left for the eleventh group.
void ExhaustingAttempt(DealScript& s) {
    const int a[] = {-1, 2, -6, -3, -13, -5, 3, -6, -1, -10};
    const int b[] = {-1, 5, -1, -1, 1, -1, 5, -2, 15, 1};
    const int c[] = {-14, -11, -5, -3, -1, 2, 4, 9, 11, 13};
    int next = 0;
    for (int g = 0; g < 10; ++g) {
        s.Form(3).Numbers(a[g], b[g], c[g], kWide);
        FillCells(s, next, 4);
    }
    s.Form(0);  // the eleventh group's form; then nothing can pass
}

// Eleven form-3 groups with A = B = 15, whose sums and products lie outside the range.
void SoundAttempt(DealScript& s) {
    int next = 0;
    for (int j = 1; j <= kRows; ++j) {
        s.Form(3).Numbers(15, 15, j, kWide);
        FillCells(s, next, 4);
    }
}

TEST(MixedRedeal, GroupWithoutAnyConstantDealsTheBoardAgain) {
    TestGame game;
    game.choices.level = 3;
    game.choices.form = kMixedForm;
    game.board.rows = kRows;
    DealScript s;
    ExhaustingAttempt(s);
    SoundAttempt(s);
    game.random.Add(s.draws);

    DealBoard(game.game, game.choices.form);

    EXPECT_EQ(game.random.Left(), 0u);
    EXPECT_EQ(Joined(DealFaults(game.board, game.choices.form, game.window)), "");
    for (int j = 1; j <= kRows; ++j) {
        int first = 4 * (j - 1);
        int column = first / kRows, row = first % kRows;
        SCOPED_TRACE("group " + std::to_string(j));
        EXPECT_EQ(game.board.groupConstant[j], j);
        EXPECT_EQ(game.board.tagGrid[column][row], j);
        std::string answer = j == 1 ? " x" : " " + std::to_string(j) + "x";
        EXPECT_EQ(Utf8(game.board.textGrid[column][row]),
                  " " + std::to_string(15 * j) + "x÷ 15\u3000");
        EXPECT_EQ(game.board.tagGrid[(first + 1) / kRows][(first + 1) % kRows], -j);
        EXPECT_EQ(Utf8(game.board.textGrid[(first + 1) / kRows][(first + 1) % kRows]), answer);
    }
    // The blocks are shown once, after the board that stands.
    int visibilityCalls = 0;
    for (const std::string& call : game.window.calls)
        visibilityCalls += call.rfind("Show ", 0) == 0 || call.rfind("Hide ", 0) == 0;
    EXPECT_EQ(visibilityCalls, 60);
    EXPECT_EQ(game.board.pickCount, 0);
}

}  // namespace
