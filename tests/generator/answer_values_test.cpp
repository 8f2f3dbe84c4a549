// Every expression on a dealt board has one answer: the answer blocks worth what it is
// worth are the two of its own group and no others. Values are read from the texts by
// plain arithmetic, apart from the deal's numbers and its text code.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/board/names.h"
#include "tests/generator/block_value.h"
#include "tests/generator/dealt_board_checks.h"
#include "tests/generator/marked_text.h"
#include "tests/generator/numbered_game.h"
#include "tests/support/fakes.h"

namespace {

struct ReadCase {
    std::u16string text;
    std::optional<LinearValue> value;
};

// The reader first, on texts as the deal writes them and on texts it must not take.
TEST(ReadBlockValue, ReadsEveryFormAndRefusesWhatIsNoValue) {
    const ReadCase cases[] = {
        {u"-3x-8x", LinearValue{-11, 0}},
        {u"-3x+3x", LinearValue{0, 0}},
        {u"␣x+3x", LinearValue{4, 0}},
        {u"7x-7+9x", LinearValue{16, -7}},
        {u"-13x-6x+7□", LinearValue{-19, 7}},
        {u"␣5-x-x", LinearValue{-2, 5}},
        {u"-5x+10", LinearValue{-5, 10}},
        {u"␣7", LinearValue{0, 7}},
        {u"␣0", LinearValue{0, 0}},
        {u"-2x×␣5", LinearValue{-10, 0}},
        {u"-2×␣5x", LinearValue{-10, 0}},
        {u"␣5×(-13x)□", LinearValue{-65, 0}},
        {u"-2x×(-5)□", LinearValue{10, 0}},
        {u"-121x÷␣11□", LinearValue{-11, 0}},
        {u"␣180x÷(-12)□", LinearValue{-15, 0}},
        {u"-x", LinearValue{-1, 0}},
        {u"", std::nullopt},
        {u"x×x", std::nullopt},
        {u"␣7x÷␣2", std::nullopt},
        {u"␣7x÷(-x)", std::nullopt},
        {u"␣3x÷␣0", std::nullopt},
        {u"(2x", std::nullopt},
        {u"2x+", std::nullopt},
        {u"2y", std::nullopt},
        {u"2␣x", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        const std::optional<LinearValue> read = ReadBlockValue(Marked(c.text));
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (read) {
            EXPECT_EQ(Written(*read), Written(*c.value));
        }
    }
}

// Faults of the board's answers, one line each: a block that reads as no value, an
// expression whose value its own answer blocks do not have, or that another group's
// answer blocks have too.
std::vector<std::string> AnswerFaults(const Board& board) {
    std::vector<std::string> faults;
    std::map<LinearValue, std::set<Int16>> answerTags;
    std::vector<std::pair<Int16, LinearValue>> expressions;
    for (int column = 0; column <= 3; ++column)
        for (int row = 0; row < board.rows; ++row) {
            const Int16 tag = board.tagGrid[column][row];
            const std::u16string& text = board.textGrid[column][row];
            const std::optional<LinearValue> value = ReadBlockValue(text);
            if (!value) {
                faults.push_back("unreadable " + Utf8(text));
                continue;
            }
            if (tag < 0)
                answerTags[*value].insert(tag);
            else
                expressions.push_back({tag, *value});
        }
    for (const auto& [tag, value] : expressions) {
        const std::set<Int16> own{static_cast<Int16>(-tag)};
        const std::set<Int16>& found = answerTags[value];
        if (found != own)
            faults.push_back("group " + std::to_string(tag) + " is worth " + Written(value) +
                             ", as are the answers of " + std::to_string(found.size()) + " groups" +
                             (found.count(-tag) ? "" : ", not its own"));
    }
    return faults;
}

// A small board with the meeting the mixed deal must not make: the expressions of groups 1
// and 2 are both worth -11x, as the answers of both are.
TEST(AnswerFaults, FindTwoGroupsWithOneAnswer) {
    Board board;
    board.rows = 2;
    const std::u16string texts[4][2] = {{u"-3x-8x", u"-121x÷ 11\u3000"},
                                        {u"-11x", u"-11x"},
                                        {u"-3x-8x", u"-121x÷ 11\u3000"},
                                        {u"-11x", u"-11x"}};
    const Int16 tags[4][2] = {{1, 2}, {-1, -2}, {1, 2}, {-2, -1}};
    for (int column = 0; column <= 3; ++column)
        for (int row = 0; row <= 1; ++row) {
            board.tagGrid[column][row] = tags[column][row];
            board.textGrid[column][row] = texts[column][row];
        }
    EXPECT_EQ(AnswerFaults(board).size(), 4u);
    board.textGrid[0][0] = board.textGrid[2][0] = u"-2x-7x";
    board.textGrid[1][0] = board.textGrid[3][1] = u"-9x";
    EXPECT_EQ(Joined(AnswerFaults(board)), "");
}

struct AnswerSetting {
    Setting setting;
    Int32 boards;
};

std::ostream& operator<<(std::ostream& out, const AnswerSetting& s) {
    return out << s.setting << ", boards 1 to " << s.boards;
}

std::vector<AnswerSetting> AnswerSettings() {
    std::vector<AnswerSetting> settings;
    for (const Setting& s : AllSettings())
        settings.push_back({s, s.form == kMixedForm ? 20000 : 2000});
    return settings;
}

class AnswerValues : public ::testing::TestWithParam<AnswerSetting> {};

// Mixed mode gets the most boards: there a form-0 sum, a form-2 product and a form-3
// constant all read "kx", so groups of different forms can meet.
TEST_P(AnswerValues, EveryExpressionHasOnlyItsOwnAnswer) {
    const Setting s = GetParam().setting;
    NumberedGame g(s.level, s.form);
    for (Int32 number = 1; number <= GetParam().boards; ++number) {
        g.Deal(number);
        const std::vector<std::string> faults = AnswerFaults(g.board);
        ASSERT_TRUE(faults.empty()) << "board " << number << "\n" << Joined(faults);
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsAndForms, AnswerValues, ::testing::ValuesIn(AnswerSettings()),
                         [](const auto& info) { return SettingName(info.param.setting); });

}  // namespace
