// Numbered boards: the portable generator behind them, the number a new game draws, the
// boards some numbers are pinned to, and every rule of the deal over many numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "core/board/names.h"
#include "core/platform/random_source.h"
#include "generator/deal/deal_clearable_board.h"
#include "generator/deal/numbered_deal.h"
#include "generator/solver/solve_board.h"
#include "tests/generator/dealt_board_checks.h"
#include "tests/generator/numbered_game.h"
#include "tests/support/fakes.h"

namespace {

// FNV-1a over the tags and texts of the cells in play: any moved or changed block shows.
std::string Fingerprint(const Board& board) {
    std::uint64_t h = 0xCBF29CE484222325u;
    auto add = [&h](std::uint64_t v) {
        h ^= v;
        h *= 0x100000001B3u;
    };
    for (int c = 0; c <= 3; ++c) {
        for (int r = 0; r < board.rows; ++r) {
            add(static_cast<std::uint16_t>(board.tagGrid[c][r]));
            for (char16_t ch : board.textGrid[c][r])
                add(ch);
            add(0xFFFF);
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

TEST(SplitMixRandomSource, GivesThePublishedSequence) {
    // The reference implementation's first outputs for seed 1234567.
    SplitMixRandomSource source(1234567);
    const std::uint64_t want[] = {6457827717110365317u, 3203168211198807973u, 9817491932198370423u,
                                  4593380528125082431u, 16408922859458223821u};
    for (std::uint64_t w : want)
        EXPECT_EQ(source.NextBits(), w);
}

TEST(SplitMixRandomSource, DrawsStayBelowOne) {
    SplitMixRandomSource source(42);
    for (int i = 0; i < 100000; ++i) {
        const double r = source.NextDraw();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(DrawBoardNumber, CoversOneToTheLastNumberWithOneDraw) {
    const struct {
        double draw;
        Int32 number;
    } cases[] = {
        {0.0, 1},
        {0.5, 500000},
        {1.5 / 999999.0, 2},
        {0x1.fffffffffffffp-1, 999999},  // the largest draw below 1
    };
    for (const auto& c : cases) {
        ScriptedRandom random({c.draw});
        EXPECT_EQ(DrawBoardNumber(random), c.number) << c.draw;
        EXPECT_EQ(random.Left(), 0u);
    }
}

// These boards are what the numbers deal today, and what a class shares: a change that
// moves any of them breaks every number told from one player to another.
TEST(DealNumberedBoard, PinnedNumbersDealTheirBoards) {
    const struct {
        Int32 number;
        Int16 level;
        Int16 form;
        bool clearableOnly;
        const char* fingerprint;
    } pinned[] = {
        {1, 1, 0, false, "3f88122f7e3e086b"},
        {1, 2, 0, false, "0b795ff13c7e16df"},
        {1, 2, 0, true, "0b795ff13c7e16df"},
        {2, 2, 0, false, "22cd392ef40f05bb"},
        {123456, 1, 1, false, "5f91a97c7961678e"},
        {123456, 2, 2, false, "75f46912a379c1d1"},
        {123456, 3, 3, false, "00899db5b85b3b57"},
        {123456, 4, 4, false, "3134cf8c73dbcf28"},
        {123456, 4, 4, true, "3134cf8c73dbcf28"},
        {777777, 4, 0, true, "63299f13dce39457"},
        {999999, 4, 1, false, "dc7853ea799ca6b1"},
        {999999, 3, 4, true, "7710baa1a2fb0ffe"},
        {500000, 2, 4, false, "8f48f6c7fddb6c5f"},
        {1, 3, 4, false, "ef48131ab6a4f3e1"},
        // `--level 3 --form 4 --board 1`: until two groups had to show different answers,
        // its group 12 read -3x-8x, worth -11x as group 4's -121x÷11 is.
        {1, 4, 4, false, "3b58510189a9b011"},
        // Boards dealt again before one was proven: the second and third deals are pinned too.
        {194, 4, 1, false, "22bbe44ffb1b94c1"},
        {194, 4, 1, true, "0e777bb1f87d7f5b"},
        {9, 4, 4, false, "9aece240b12d198d"},
        {9, 4, 4, true, "8e2bf63ba20d75fa"},
    };
    for (const auto& p : pinned) {
        SCOPED_TRACE(std::to_string(p.number) + " level " + std::to_string(p.level) + " form " +
                     std::to_string(p.form) + (p.clearableOnly ? " clearable" : ""));
        NumberedGame g(p.level, p.form);
        g.Deal(p.number, p.clearableOnly);
        EXPECT_EQ(Fingerprint(g.board), p.fingerprint);
    }
}

// One level-1 board in full, so that a moved board can be read, not only detected.
TEST(DealNumberedBoard, PinnedNumberOneAtPracticeLevel) {
    NumberedGame g(1, 0);
    g.Deal(1);
    std::string cells;
    for (int r = 2; r >= 0; --r) {
        for (int c = 0; c <= 3; ++c)
            cells += std::to_string(g.board.tagGrid[c][r]) + ":" + Utf8(g.board.textGrid[c][r]) +
                     (c < 3 ? " | " : "\n");
    }
    EXPECT_EQ(cells,
              "-2: x | -3: 4x | -2: x | -1: 7x\n"
              "3: 2x+2x | 1: 2x+5x | 3: 2x+2x | -1: 7x\n"
              "2: 2x-x | 2: 2x-x | 1: 2x+5x | -3: 4x\n");
}

// `moji --level 3 --form 4 --board 1`, the board where two groups once shared -11x: now only
// group 4's answer blocks read -11x, and group 12, drawn again, has an answer of its own.
TEST(DealNumberedBoard, PinnedNumberOneAtHardestLevelInMixedMode) {
    NumberedGame g(4, kMixedForm);
    g.Deal(1);
    std::multiset<std::string> minusElevenX;
    std::multiset<std::string> group12;
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r < g.board.rows; ++r) {
            const Int16 tag = g.board.tagGrid[c][r];
            const std::string text = Utf8(g.board.textGrid[c][r]);
            if (text == "-11x")
                minusElevenX.insert(std::to_string(tag));
            if (tag == 12 || tag == -12)
                group12.insert(std::to_string(tag) + ":" + text);
        }
    EXPECT_EQ(minusElevenX, (std::multiset<std::string>{"-4", "-4"}));
    EXPECT_EQ(group12,
              (std::multiset<std::string>{"12: 13x+14x", "12: 13x+14x", "-12: 27x", "-12: 27x"}));
}

// The board in front, the level before and the deals in between change nothing.
TEST(DealNumberedBoard, DependsOnTheNumberAndTheChoicesAlone) {
    NumberedGame fresh(3, 1);
    fresh.Deal(31415);
    NumberedGame used(4, kMixedForm);
    used.Deal(27182);
    used.Deal(999999, true);
    used.SetChoice(3, 1);
    used.Deal(31415);
    EXPECT_EQ(Fingerprint(used.board), Fingerprint(fresh.board));
}

TEST(DealNumberedBoard, NeighbouringNumbersDealDifferentBoards) {
    NumberedGame g(2, 0);
    g.Deal(5000);
    const std::string first = Fingerprint(g.board);
    g.Deal(5001);
    EXPECT_NE(Fingerprint(g.board), first);
}

class NumberedDeals : public ::testing::TestWithParam<Setting> {};

// Numbers from both ends of the range and spread between them, each dealt onto the board
// the last one left, as in play.
TEST_P(NumberedDeals, EveryNumberObeysTheRules) {
    const Setting s = GetParam();
    NumberedGame g(s.level, s.form);
    for (Int32 i = 0; i < 3000; ++i) {
        const Int32 number = i < 1500 ? 1 + i : kLastBoardNumber - (i - 1500) * 661;
        g.board.pickCount = 1;
        g.board.moveCounter = 9;
        g.Deal(number);
        const std::vector<std::string> faults = DealFaults(g.board, g.choices.form, g.window);
        ASSERT_TRUE(faults.empty()) << "board " << number << "\n" << Joined(faults);
    }
}

// With only clearable boards, the board that stands is proven clearable and obeys every
// rule, whatever deals again it took.
TEST_P(NumberedDeals, ClearableNumbersAreProvenAndObeyTheRules) {
    const Setting s = GetParam();
    NumberedGame g(s.level, s.form);
    for (Int32 number = 200001; number <= 200150; ++number) {
        g.Deal(number, true);
        const std::vector<std::string> faults = DealFaults(g.board, g.choices.form, g.window);
        ASSERT_TRUE(faults.empty()) << "board " << number << "\n" << Joined(faults);
        ASSERT_EQ(SolveBoard(g.board.tagGrid, g.board.rows, kClearableDealBudget).answer,
                  Solvability::kClearable)
            << "board " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsAndForms, NumberedDeals, ::testing::ValuesIn(AllSettings()),
                         [](const auto& info) { return SettingName(info.param); });

}  // namespace
