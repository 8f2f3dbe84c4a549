// Block texts read back into numbers: every shape the deal writes, as shown and as the
// record keeps it trimmed, texts of neither kind refused, and over every dealable number
// and real deals the numbers the deal used.
#include "core/algebra/block_text_reading.h"

#include <gtest/gtest.h>

#include "core/platform/random_source.h"
#include "generator/deal/block_texts.h"
#include "generator/deal/deal_board.h"
#include "tests/core/expression_cases.h"
#include "tests/generator/marked_text.h"
#include "tests/support/fakes.h"

namespace {

// The numbers stand in reading order for sums and products, but a quotient is given by its divisor
// and its result: 12x÷3 is Quotient(3, 4), since 3 times 4 is 12, and -225x÷15 is Quotient(15,
// -15).
struct ExpressionCase {
    std::u16string text;
    ExpressionNumbers e;
};

// The tidied shapes of the block text tables.
const ExpressionCase kExpressions[] = {
    {u"-3x+2x", Like(-3, 2)},
    {u"␣x+x", Like(1, 1)},
    {u"␣4x-x", Like(4, -1)},
    {u"-x-x", Like(-1, -1)},
    {u"␣x+11x", Like(1, 11)},
    {u"␣11x-x", Like(11, -1)},
    {u"␣10x+10x", Like(10, 10)},
    {u"␣9x-9x", Like(9, -9)},
    {u"␣5x-3x+7□", WithConstant(5, -3, 7)},
    {u"␣5x+7-3x", WithConstant(5, -3, 7)},
    {u"␣7+5x-3x", WithConstant(5, -3, 7)},
    {u"␣x+1+x", WithConstant(1, 1, 1)},
    {u"␣1+x+x", WithConstant(1, 1, 1)},
    {u"-x+x-1□", WithConstant(-1, 1, -1)},
    {u"-4+2x-2x", WithConstant(2, -2, -4)},
    {u"-x+1-x", WithConstant(-1, -1, 1)},
    {u"-15x-15x-15□", WithConstant(-15, -15, -15)},
    {u"␣2x×␣3", Product(2, 3)},
    {u"␣2x×(-3)□", Product(2, -3)},
    {u"␣2×␣3x", Product(2, 3)},
    {u"␣2×(-3x)□", Product(2, -3)},
    {u"-1×(-x)□", Product(-1, -1)},
    {u"-x×(-1)□", Product(-1, -1)},
    {u"␣1×␣3x", Product(1, 3)},
    {u"␣3×␣x", Product(3, 1)},
    {u"␣x×␣1", Product(1, 1)},
    {u"␣11x×␣11", Product(11, 11)},
    {u"-2x×␣5", Product(-2, 5)},
    {u"␣12x÷␣3□", Quotient(3, 4)},
    {u"-12x÷(-3)□", Quotient(-3, 4)},
    {u"␣12x÷(-3)□", Quotient(-3, -4)},
    {u"␣x÷␣1□", Quotient(1, 1)},
    {u"-x÷(-1)□", Quotient(-1, 1)},
    {u"␣11x÷␣1□", Quotient(1, 11)},
    {u"␣121x÷␣11□", Quotient(11, 11)},
    {u"-225x÷␣15□", Quotient(15, -15)},
};

// The value's first number is the coefficient of x and the second the constant, so 2x+7 is {2, 7},
// a bare 7 is {0, 7} and -x is {-1, 0}.
struct AnswerCase {
    std::u16string text;
    AnswerValue value;
};

const AnswerCase kAnswers[] = {
    {u"-x", {-1, 0}},         {u"␣x", {1, 0}},    {u"␣0", {0, 0}},      {u"␣11x", {11, 0}},
    {u"␣21x", {21, 0}},       {u"␣10x", {10, 0}}, {u"-4x", {-4, 0}},    {u"␣121x", {121, 0}},
    {u"-121x", {-121, 0}},    {u"␣2x+7", {2, 7}}, {u"␣7", {0, 7}},      {u"-7", {0, -7}},
    {u"␣x-4", {1, -4}},       {u"-x+1", {-1, 1}}, {u"␣11x+1", {11, 1}}, {u"10x-3", {10, -3}},
    {u"-30x-15", {-30, -15}},
};

TEST(BlockTextReading, EveryExpressionShapeAsShownAndTrimmed) {
    for (const ExpressionCase& c : kExpressions) {
        const std::u16string shown = Marked(c.text);
        // Both spellings must give the same numbers, so the padding may carry no meaning of its
        // own.
        for (const std::u16string& text : {shown, Trimmed(shown)}) {
            EXPECT_EQ(ReadExpressionText(text), c.e) << Utf8(text);
            // The two readers must not overlap: an expression such as 3x+2x is no answer, even
            // though it could be added up to one.
            EXPECT_EQ(ReadAnswerText(text), std::nullopt) << Utf8(text);
        }
    }
}

TEST(BlockTextReading, EveryAnswerShapeAsShownAndTrimmed) {
    for (const AnswerCase& c : kAnswers) {
        const std::u16string shown = Marked(c.text);
        for (const std::u16string& text : {shown, Trimmed(shown)}) {
            EXPECT_EQ(ReadAnswerText(text), c.value) << Utf8(text);
            // The reverse of the check above: one x term, with or without a constant after it, is
            // an answer and not an expression.
            EXPECT_EQ(ReadExpressionText(text), std::nullopt) << Utf8(text);
        }
    }
}

TEST(BlockTextReading, TextsOfNeitherKindAreRefused) {
    // Near misses of the valid shapes. 12x÷5 has no whole result, 2x×3x has two x factors and 2×3
    // none, and 3x+2x+x has a term too many. 7+5x is refused although 7+5x-3x is a valid
    // expression: an answer's constant comes after its x term.
    const std::u16string texts[] = {
        u"",         u"□",      u"x+",      u"3x+",     u"+",      u"-",
        u"3x3",      u"(3)x",   u"3xx",     u"--3x",    u"3y",     u"3x÷",
        u"12x÷0",    u"12x÷5",  u"12÷3",    u"12x÷3x",  u"2x×3x",  u"2×3",
        u"2x×(3",    u"2x×3)",  u"12÷3x",   u"3x+2x+x", u"3x+2+5", u"3x+2x-3+1",
        u"1234567x", u"2x×3×4", u"12x÷3÷2", u"2x×3+1",  u"7+5x",   u"x x",
    };
    for (const std::u16string& text : texts) {
        EXPECT_EQ(ReadExpressionText(text), std::nullopt) << Utf8(text);
        EXPECT_EQ(ReadAnswerText(text), std::nullopt) << Utf8(text);
    }
}

// Every number the wide range can draw, each arrangement of forms 1 and 2.
TEST(BlockTextReading, GivesBackTheNumbersOfEveryDealableText) {
    for (const ExpressionNumbers& e : EveryDealableExpression()) {
        // One value from each third of the range 0 to 1, so that a choice among three equally
        // likely arrangements takes each of them once.
        for (double r : {0.1, 0.5, 0.8}) {
            ScriptedRandom random({r});
            std::u16string text = MakeExpressionText(e.form, e.a, e.b, e.c, random);
            NormalizeTerms(text, e.form);
            // ASSERT stops the test at the first text misread, so one fault does not print a
            // failure for each of the numbers tried.
            ASSERT_EQ(ReadExpressionText(text), e) << Utf8(text);
            ASSERT_EQ(ReadExpressionText(Trimmed(text)), e) << Utf8(text);
        }
        // The answer's text takes no random draw, so it is made once for each expression, outside
        // the loop over draws.
        std::u16string answer = MakeAnswerText(e.form, e.a, e.b, e.c);
        NormalizeTerms(answer, e.form);
        // The expected value is worked out from the numbers, not from the text: 5, -3 and 7 give
        // 2x+7, that is {2, 7}.
        ASSERT_EQ(ReadAnswerText(answer), RightAnswer(e)) << Utf8(answer);
        ASSERT_EQ(ReadAnswerText(Trimmed(answer)), RightAnswer(e)) << Utf8(answer);
    }
}

// Real deals at every level and form: each block's text reads back as the numbers the
// deal kept for its group, as far as the text shows them.
TEST(BlockTextReading, DealtBoardsReadBackAsTheirGroupsNumbers) {
    for (Int16 level = 1; level <= 4; ++level)
        for (Int16 form = 0; form <= kMixedForm; ++form)
            for (std::uint64_t seed = 1; seed <= 100; ++seed) {
                // A new game for each seed, so nothing of the previous deal is left on the board.
                TestGame t;
                // A fixed seed makes a failing deal repeatable. Level 2, form 3 and seed 1 give
                // 104729 + 20 + 3 = 104752; the large factor keeps the combinations from sharing a
                // seed.
                SplitMixRandomSource random(seed * 104729 + 10 * level + form);
                GameContext game{t.board, t.window, random, t.time};
                t.choices.level = level;
                t.choices.form = form;
                // Set before the deal, and used again as the bound of the loop below: 3, 7, 11 and
                // 15 rows for levels 1 to 4.
                t.board.rows = static_cast<Int16>(4 * level - 1);
                DealBoard(game, t.choices.form);
                for (int col = 0; col <= 3; ++col)
                    for (int row = 0; row < t.board.rows; ++row) {
                        // The tag's size names the group and its sign the kind of block: above
                        // zero an expression, otherwise an answer.
                        const Int16 tag = t.board.tagGrid[col][row];
                        const std::u16string& text = t.board.textGrid[col][row];
                        const ExpressionNumbers e = GroupNumbers(t.board, std::abs(tag));
                        // A mixed board's groups may differ in form, so the form asked for can be
                        // checked only on the others.
                        if (form != kMixedForm) {
                            ASSERT_EQ(e.form, form);
                        }
                        if (tag > 0) {
                            // Compared through ShownNumbers, not with the group's numbers directly
                            // as in the test above, because a group may keep more than its text
                            // shows.
                            ASSERT_EQ(ReadExpressionText(text), ShownNumbers(e)) << Utf8(text);
                        } else {
                            ASSERT_EQ(ReadAnswerText(text), RightAnswer(e)) << Utf8(text);
                        }
                    }
            }
}

}  // namespace
