// Many deals from fixed seeds, at every level and in every form, each checked against
// every rule of the deal.
#include <gtest/gtest.h>

#include "core/board/names.h"
#include "generator/deal/deal_board.h"
#include "tests/generator/dealt_board_checks.h"
#include "tests/support/fakes.h"

namespace {

class SeededDeals : public ::testing::TestWithParam<Setting> {};

TEST_P(SeededDeals, EveryDealObeysTheRules) {
    const Setting setting = GetParam();
    TestGameWith<StdRandomSource> g(0);  // each deal below has a source of its own
    g.choices.level = setting.level;
    g.choices.form = setting.form;
    g.board.rows = RowsForLevel(setting.level);
    // One board dealt again and again, as in play: each deal must clear the last one.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        g.random = StdRandomSource(seed * 7919 + static_cast<std::uint64_t>(setting.form));
        g.board.pickCount = 1;
        g.board.moveCounter = 9;
        DealBoard(g.game, g.choices.form);
        std::vector<std::string> faults = DealFaults(g.board, g.choices.form, g.window);
        ASSERT_TRUE(faults.empty()) << "seed " << seed << "\n" << Joined(faults);
        g.window.ClearCalls();
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsAndForms, SeededDeals, ::testing::ValuesIn(AllSettings()),
                         [](const auto& info) { return SettingName(info.param); });

// A deal after a deal at a lower level hides the rows it no longer uses and empties their
// tags, while the text grid above the rows in play keeps its old texts.
TEST(SeededDealsAcrossLevels, LowerLevelAfterHigherLevel) {
    TestGameWith<StdRandomSource> g(5);
    g.choices.level = 4;
    g.board.rows = 15;
    DealBoard(g.game, g.choices.form);
    std::u16string upperText = g.board.textGrid[2][12];

    g.choices.level = 1;
    g.board.rows = 3;
    DealBoard(g.game, g.choices.form);

    EXPECT_EQ(Joined(DealFaults(g.board, g.choices.form, g.window)), "");
    EXPECT_EQ(g.board.tagGrid[2][12], EMPTY);
    EXPECT_EQ(g.board.textGrid[2][12], upperText);
    EXPECT_FALSE(g.window.blocks[BlockIndex(2, 12)].visible);
}

}  // namespace
