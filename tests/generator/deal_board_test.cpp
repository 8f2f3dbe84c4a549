#include "generator/deal/deal_board.h"

#include <gtest/gtest.h>

#include <map>

#include "core/rules/check_board.h"
#include "core/rules/marks.h"
#include "tests/generator/deal_script.h"
#include "tests/generator/dealt_board_checks.h"
#include "tests/generator/marked_text.h"
#include "tests/support/fakes.h"

namespace {

using Layout = std::map<std::pair<int, int>, std::pair<Int16, std::u16string>>;

// A 3-row game set up for the deal, with leftovers of an earlier game that the deal must
// clear or must leave alone: among them a pick waiting on block 20 and the underlined hint
// pair 12 / 27.
template <typename Random>
struct SmallDealWith : TestGameWith<Random> {
    using TestGameWith<Random>::board;
    using TestGameWith<Random>::choices;
    using TestGameWith<Random>::window;

    template <typename... Seed>
    explicit SmallDealWith(Int16 form, Seed... seed) : TestGameWith<Random>(seed...) {
        choices.level = 1;
        choices.form = form;
        board.rows = 3;
        board.moveCounter = 7;
        board.pickCount = 1;
        board.firstIndex = 20;
        board.undoStack[3][2] = 44;
        board.undoStack[60][5] = 2;
        board.hintFirst = 12;
        board.hintSecond = 27;
        board.elapsedSeconds = 321;
        board.textGrid[2][9] = u"old";
        board.dealtTags[1][5] = 6;
        board.dealtTexts[3][14] = u"old";
        board.groupSum[4] = 42;
        window.blocks[20].italic = true;
        window.blocks[12].underline = true;
        window.blocks[27].underline = true;
    }

    void ExpectLayout(const Layout& expected) {
        for (const auto& [cell, block] : expected) {
            auto [column, row] = cell;
            SCOPED_TRACE("cell " + std::to_string(column) + "," + std::to_string(row));
            EXPECT_EQ(board.tagGrid[column][row], block.first);
            EXPECT_EQ(board.dealtTags[column][row], block.first);
            EXPECT_EQ(Utf8(board.textGrid[column][row]), Utf8(Marked(block.second)));
            EXPECT_EQ(Utf8(board.dealtTexts[column][row]), Utf8(Marked(block.second)));
        }
    }
};

using SmallDeal = SmallDealWith<ScriptedRandom>;

std::vector<std::string> ShowHideCalls(int rows) {
    std::vector<std::string> calls;
    for (int column = 0; column <= 3; ++column)
        for (int row = 0; row <= 14; ++row)
            calls.push_back((row < rows ? "Show " : "Hide ") +
                            std::to_string(BlockIndex(column, row)));
    return calls;
}

// Form 0, worked by hand. Group 1: -3x+2x at (0,0) and, after a miss on (0,0), at (2,1);
// -x at (1,0) and (3,2). Group 2 is refused once for its sum and once for its constant
// before 1, 1, 6 passes. Group 3 cancels to 0; its blocks miss three taken cells.
TEST(DealBoardScripted, Form0BoardWorkedByHand) {
    SmallDeal deal(0);
    DealScript s;
    s.Numbers(-3, 2, 5).Cell(0, 0, 3).Cell(1, 0, 3).Cell(0, 0, 3).Cell(2, 1, 3).Cell(3, 2, 3);
    s.Numbers(1, -2, 7).Numbers(4, 4, 5).Numbers(1, 1, 6);
    s.Cell(1, 1, 3).Cell(0, 1, 3).Cell(0, 2, 3).Cell(3, 0, 3);
    s.Numbers(9, -9, -1).Cell(2, 0, 3).Cell(1, 2, 3).Cell(0, 0, 3).Cell(3, 2, 3).Cell(2, 2, 3);
    s.Cell(1, 2, 3).Cell(3, 1, 3);
    deal.random.Add(s.draws);
    deal.time.now = 100.5;

    DealBoard(deal.game, deal.choices.form);

    EXPECT_EQ(deal.random.Left(), 0u);
    deal.ExpectLayout({{{0, 0}, {1, u"-3x+2x"}},
                       {{1, 0}, {-1, u"-x"}},
                       {{2, 1}, {1, u"-3x+2x"}},
                       {{3, 2}, {-1, u"-x"}},
                       {{1, 1}, {2, u"␣x+x"}},
                       {{0, 1}, {-2, u"␣2x"}},
                       {{0, 2}, {2, u"␣x+x"}},
                       {{3, 0}, {-2, u"␣2x"}},
                       {{2, 0}, {3, u"␣9x-9x"}},
                       {{1, 2}, {-3, u"␣0"}},
                       {{2, 2}, {3, u"␣9x-9x"}},
                       {{3, 1}, {-3, u"␣0"}}});

    std::vector<std::string> expected = {
        "Timer 200",    "FormCaption -3x+2x", "Bold 0 off",       "Caption 0 -3x+2x",
        "Bold 15 on",   "Caption 15 -x",      "Bold 31 off",      "Caption 31 -3x+2x",
        "Bold 47 on",   "Caption 47 -x",      "Bold 16 off",      "Caption 16  x+x",
        "Bold 1 on",    "Caption 1  2x",      "Bold 2 off",       "Caption 2  x+x",
        "Bold 45 on",   "Caption 45  2x",     "Bold 30 off",      "Caption 30  9x-9x",
        "Bold 17 on",   "Caption 17  0",      "Bold 32 off",      "Caption 32  9x-9x",
        "Bold 46 on",   "Caption 46  0",      "Underline 12 off", "Underline 27 off",
        "Italic 20 off"};
    for (const std::string& call : ShowHideCalls(3))
        expected.push_back(call);
    EXPECT_EQ(deal.window.calls, expected);

    Board& b = deal.board;
    EXPECT_EQ((std::vector<int>{b.groupSum[1], b.groupSum[2], b.groupSum[3], b.groupSum[4]}),
              (std::vector<int>{-1, 2, 0, 42}));
    EXPECT_EQ((std::vector<int>{b.groupProduct[1], b.groupProduct[2], b.groupProduct[3]}),
              (std::vector<int>{-6, 1, -81}));
    EXPECT_EQ((std::vector<int>{b.groupConstant[1], b.groupConstant[2], b.groupConstant[3]}),
              (std::vector<int>{5, 6, -1}));
    EXPECT_EQ((std::vector<int>{b.groupA[1], b.groupA[2], b.groupA[3]}),
              (std::vector<int>{-3, 1, 9}));
    EXPECT_EQ((std::vector<int>{b.groupB[1], b.groupB[2], b.groupB[3]}),
              (std::vector<int>{2, 1, -9}));
    EXPECT_EQ((std::vector<int>{b.groupForm[1], b.groupForm[2], b.groupForm[3]}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(b.startSeconds, 100);
    EXPECT_EQ(Utf8(deal.window.formCaption), "-3x+2x");
    EXPECT_EQ(Joined(DealFaults(b, deal.choices.form, deal.window)), "");
}

// The new board's hint pair is the first the scan finds, so that サーチ is offered at once.
TEST(DealBoardScripted, ClearsTheOldMarksFindsTheNewHintPairAndLeavesCellsOutsidePlay) {
    SmallDealWith<StdRandomSource> deal(0, 11);

    DealBoard(deal.game, deal.choices.form);

    const Board& b = deal.board;
    Board scanned = b;
    ASSERT_TRUE(FindHintPair(scanned));
    EXPECT_EQ(b.hintFirst, scanned.hintFirst);
    EXPECT_EQ(b.hintSecond, scanned.hintSecond);
    EXPECT_EQ(b.tagGrid[ColumnOf(b.hintFirst)][RowOf(b.hintFirst)],
              -b.tagGrid[ColumnOf(b.hintSecond)][RowOf(b.hintSecond)]);
    EXPECT_TRUE(CanShowHintPair(b));
    EXPECT_EQ(b.elapsedSeconds, 321);
    EXPECT_EQ(Utf8(b.textGrid[2][9]), "old");
    EXPECT_EQ(b.dealtTags[1][5], 6);
    EXPECT_EQ(Utf8(b.dealtTexts[3][14]), "old");
    EXPECT_EQ(b.groupSum[4], 42);
    EXPECT_FALSE(deal.window.blocks[20].italic);
    EXPECT_FALSE(deal.window.blocks[12].underline);
    EXPECT_FALSE(deal.window.blocks[27].underline);
    EXPECT_EQ(Joined(DealFaults(b, deal.choices.form, deal.window)), "");
}

// Each expression block of forms 1 and 2 takes its draw right after its cell, so the two
// blocks of a group can show different arrangements.
TEST(DealBoardScripted, MainWindowTextDrawFollowsTheCell) {
    SmallDeal deal(1);
    DealScript s;
    s.Numbers(5, -3, 7).Cell(0, 0, 3).Raw(0.1).Cell(0, 1, 3).Cell(0, 2, 3).Raw(0.5);
    s.Cell(1, 0, 3);
    s.Numbers(2, -2, -4).Cell(1, 1, 3).Raw(0.9).Cell(1, 2, 3).Cell(2, 0, 3).Raw(0.2);
    s.Cell(2, 1, 3);
    s.Numbers(1, 1, 1).Numbers(-1, 1, 1).Numbers(-1, -1, 1);  // sums 2 and 0 are taken
    s.Cell(2, 2, 3).Raw(0.8).Cell(3, 0, 3).Cell(3, 1, 3).Raw(0.3).Cell(3, 2, 3);
    deal.random.Add(s.draws);

    DealBoard(deal.game, deal.choices.form);

    EXPECT_EQ(deal.random.Left(), 0u);
    deal.ExpectLayout({{{0, 0}, {1, u"␣5x-3x+7□"}},
                       {{0, 1}, {-1, u"␣2x+7"}},
                       {{0, 2}, {1, u"␣5x+7-3x"}},
                       {{1, 0}, {-1, u"␣2x+7"}},
                       {{1, 1}, {2, u"-4+2x-2x"}},
                       {{1, 2}, {-2, u"-4"}},
                       {{2, 0}, {2, u"␣2x-2x-4□"}},
                       {{2, 1}, {-2, u"-4"}},
                       {{2, 2}, {3, u"␣1-x-x"}},
                       {{3, 0}, {-3, u"-2x+1"}},
                       {{3, 1}, {3, u"-x+1-x"}},
                       {{3, 2}, {-3, u"-2x+1"}}});
    EXPECT_EQ(Utf8(deal.window.formCaption), "5x+7-3x");
    EXPECT_EQ(Joined(DealFaults(deal.board, deal.choices.form, deal.window)), "");
}

// Mixed mode: a form draw per group, the wide range, and the refusals (same sum, product or
// constant, a constant equal to a sum or product) against earlier groups of any form. Group 2
// may not take group 1's C, nor its sum, nor group 1's C as its own sum, which would show
// group 1's answer 4x. Group 3 may not take group 2's product as its C, nor group 1's product,
// nor a product that shows group 2's answer -4x or group 1's 4x.
TEST(DealBoardScripted, MixedModeComparesAcrossForms) {
    SmallDeal deal(kMixedForm);
    DealScript s;
    constexpr int m = 15;
    s.Form(3).Numbers(3, 14, 4, m).Cell(0, 0, 3).Cell(0, 1, 3).Cell(0, 2, 3).Cell(1, 0, 3);
    s.Form(0).Numbers(1, 3, 4, m).Numbers(2, 15, 5, m).Numbers(1, 3, -9, m);
    s.Numbers(-1, -3, -9, m).Cell(1, 1, 3).Cell(1, 2, 3).Cell(2, 0, 3).Cell(2, 1, 3);
    s.Form(2).Numbers(2, -5, 3, m).Numbers(6, 7, 8, m).Numbers(1, -4, 8, m).Numbers(2, 2, 8, m);
    s.Numbers(-2, 5, 8, m);
    s.Cell(2, 2, 3).Raw(0.1).Cell(3, 0, 3).Cell(3, 1, 3).Raw(0.6).Cell(3, 2, 3);
    deal.random.Add(s.draws);

    DealBoard(deal.game, deal.choices.form);

    EXPECT_EQ(deal.random.Left(), 0u);
    deal.ExpectLayout({{{0, 0}, {1, u"␣12x÷␣3□"}},
                       {{0, 1}, {-1, u"␣4x"}},
                       {{0, 2}, {1, u"␣12x÷␣3□"}},
                       {{1, 0}, {-1, u"␣4x"}},
                       {{1, 1}, {2, u"-x-3x"}},
                       {{1, 2}, {-2, u"-4x"}},
                       {{2, 0}, {2, u"-x-3x"}},
                       {{2, 1}, {-2, u"-4x"}},
                       {{2, 2}, {3, u"-2x×␣5"}},
                       {{3, 0}, {-3, u"-10x"}},
                       {{3, 1}, {3, u"-2×␣5x"}},
                       {{3, 2}, {-3, u"-10x"}}});
    // What each group was dealt with, refused candidates overwritten, B of the quotient
    // kept though its texts do not show it.
    const Board& b = deal.board;
    EXPECT_EQ((std::vector<int>{b.groupForm[1], b.groupForm[2], b.groupForm[3]}),
              (std::vector<int>{3, 0, 2}));
    EXPECT_EQ((std::vector<int>{b.groupA[1], b.groupA[2], b.groupA[3]}),
              (std::vector<int>{3, -1, -2}));
    EXPECT_EQ((std::vector<int>{b.groupB[1], b.groupB[2], b.groupB[3]}),
              (std::vector<int>{14, -3, 5}));
    EXPECT_EQ(Utf8(deal.window.formCaption), "すべて");
    EXPECT_EQ(Joined(DealFaults(deal.board, deal.choices.form, deal.window)), "");
}

struct StartTimeCase {
    double now;
    Int32 startSeconds;
};

class DealStartTime : public ::testing::TestWithParam<StartTimeCase> {};

TEST_P(DealStartTime, RoundsHalvesToEven) {
    SmallDealWith<StdRandomSource> deal(0, 3);
    deal.time.now = GetParam().now;
    DealBoard(deal.game, deal.choices.form);
    EXPECT_EQ(deal.board.startSeconds, GetParam().startSeconds);
}

INSTANTIATE_TEST_SUITE_P(Times, DealStartTime,
                         ::testing::Values(StartTimeCase{100.5, 100}, StartTimeCase{101.5, 102},
                                           StartTimeCase{100.49, 100},
                                           StartTimeCase{86399.6, 86400}));

}  // namespace
