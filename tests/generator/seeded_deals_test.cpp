// Many deals from fixed seeds, at every level and in every form, each checked against
// every rule of the deal.
#include <gtest/gtest.h>

#include "core/names.h"
#include "generator/deal_board.h"
#include "tests/generator/dealt_board_checks.h"
#include "tests/support/fakes.h"

namespace {

class SeededDeals : public ::testing::TestWithParam<Setting> {};

TEST_P(SeededDeals, EveryDealObeysTheRules) {
    const Setting setting = GetParam();
    Board board;
    Module1 module1;
    RecordingWindow window;
    FakeTime time;
    module1.level = setting.level;
    module1.expressionForm = setting.form;
    board.rows = RowsForLevel(setting.level);
    // One board dealt again and again, as in play: each deal must clear the last one.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        StdRandomSource random(seed * 7919 + static_cast<std::uint64_t>(setting.form));
        GameContext game{board, module1, window, random, time};
        board.pickCount = 1;
        board.moveCounter = 9;
        module1.searchUsed = 1;
        DealBoard(game);
        std::vector<std::string> faults = DealFaults(board, module1, window);
        ASSERT_TRUE(faults.empty()) << "seed " << seed << "\n" << Joined(faults);
        window.ClearCalls();
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsAndForms, SeededDeals, ::testing::ValuesIn(AllSettings()),
                         [](const auto& info) { return SettingName(info.param); });

// A deal after a deal at a lower level hides the rows it no longer uses and empties their
// tags, while the text grid above the rows in play keeps its old texts.
TEST(SeededDealsAcrossLevels, LowerLevelAfterHigherLevel) {
    TestGame game;
    StdRandomSource random(5);
    GameContext context{game.board, game.module1, game.window, random, game.time};
    game.module1.level = 4;
    game.board.rows = 15;
    DealBoard(context);
    std::u16string upperText = game.board.textGrid[2][12];

    game.module1.level = 1;
    game.board.rows = 3;
    DealBoard(context);

    EXPECT_EQ(Joined(DealFaults(game.board, game.module1, game.window)), "");
    EXPECT_EQ(game.board.tagGrid[2][12], EMPTY);
    EXPECT_EQ(game.board.textGrid[2][12], upperText);
    EXPECT_FALSE(game.window.blocks[BlockIndex(2, 12)].visible);
}

}  // namespace
