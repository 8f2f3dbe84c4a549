/*
 * Pins the texts of the blocks in two stages: MakeExpressionText and MakeAnswerText build a raw
 * text from a form and its numbers, then NormalizeTerms tidies that same string in place. Expected
 * texts are written with visible marks, ␣ for a blank and □ for an ideographic space, which Marked
 * turns into the real characters before comparing. Tables give exact texts, with scripted draws
 * choosing the layout, and a second table tries the tidying alone. Sweeps over -15 to 15 then
 * check the shape of the tidied texts and the numbers in the raw ones.
 */
#include "generator/deal/block_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/algebra/number_text.h"
#include "tests/generator/marked_text.h"
#include "tests/support/fakes.h"

namespace {

enum class Kind { kExpression, kAnswer };

// One text at both stages. With a, b and c all 1 in form 1 and a draw of 0.5, raw is "␣1x␣1␣1x"
// and tidied is "␣x+1+x".
struct TextCase {
    const char* name;
    Kind kind;
    Int16 form;
    Int16 a, b, c;
    // Empty where the text must be built without a draw, as for every answer.
    std::optional<double> draw;  // the one draw of a form-1 or form-2 expression
    std::u16string raw;
    std::u16string tidied;
};

// Lets a failing test print the case's name instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TextCase& tc) {
    return out << tc.name;
}

constexpr Kind E = Kind::kExpression;
constexpr Kind A = Kind::kAnswer;
// No expected text in the table holds an 8, so a builder that showed the unused number would fail
// the comparison.
constexpr Int16 kUnused = 8;  // a number that a form does not show

// The answers are (A+B)x in form 0, (A+B)x and C in form 1, (A x B)x in form 2 and Cx in form 3.
// When A+B is 0, form 0 shows "␣0" but form 1 drops the x term: 5, -5 and 7 give "␣7".
const TextCase kTextCases[] = {
    // Form 0: A x plus B x.
    {"f0_negative_first", E, 0, -3, 2, kUnused, {}, u"-3x␣2x", u"-3x+2x"},
    {"f0_both_one", E, 0, 1, 1, kUnused, {}, u"␣1x␣1x", u"␣x+x"},
    {"f0_minus_one_second", E, 0, 4, -1, kUnused, {}, u"␣4x-1x", u"␣4x-x"},
    {"f0_minus_ones", E, 0, -1, -1, kUnused, {}, u"-1x-1x", u"-x-x"},
    {"f0_one_then_eleven", E, 0, 1, 11, kUnused, {}, u"␣1x␣11x", u"␣x+11x"},
    {"f0_eleven_then_minus_one", E, 0, 11, -1, kUnused, {}, u"␣11x-1x", u"␣11x-x"},
    {"f0_ten", E, 0, 10, 10, kUnused, {}, u"␣10x␣10x", u"␣10x+10x"},
    {"f0_answer_minus_one", A, 0, -3, 2, kUnused, {}, u"-1x", u"-x"},
    {"f0_answer_one", A, 0, 3, -2, kUnused, {}, u"␣1x", u"␣x"},
    {"f0_answer_cancels", A, 0, 3, -3, kUnused, {}, u"␣0", u"␣0"},
    {"f0_answer_eleven", A, 0, 5, 6, kUnused, {}, u"␣11x", u"␣11x"},
    {"f0_answer_twenty_one", A, 0, 14, 7, kUnused, {}, u"␣21x", u"␣21x"},
    {"f0_answer_ten", A, 0, 5, 5, kUnused, {}, u"␣10x", u"␣10x"},

    // Form 1: the constant last (r < 0.3), between the x terms, or first (r >= 0.7).
    {"f1_constant_last", E, 1, 5, -3, 7, 0.0, u"␣5x-3x␣7□", u"␣5x-3x+7□"},
    {"f1_constant_last_edge", E, 1, 5, -3, 7, 0.2999, u"␣5x-3x␣7□", u"␣5x-3x+7□"},
    {"f1_constant_between", E, 1, 5, -3, 7, 0.3, u"␣5x␣7-3x", u"␣5x+7-3x"},
    {"f1_constant_between_edge", E, 1, 5, -3, 7, 0.6999, u"␣5x␣7-3x", u"␣5x+7-3x"},
    {"f1_constant_first", E, 1, 5, -3, 7, 0.7, u"␣7␣5x-3x", u"␣7+5x-3x"},
    {"f1_constant_first_high", E, 1, 5, -3, 7, 0.9999, u"␣7␣5x-3x", u"␣7+5x-3x"},
    {"f1_ones_between", E, 1, 1, 1, 1, 0.5, u"␣1x␣1␣1x", u"␣x+1+x"},
    {"f1_ones_first", E, 1, 1, 1, 1, 0.8, u"␣1␣1x␣1x", u"␣1+x+x"},
    {"f1_minus_ones_last", E, 1, -1, 1, -1, 0.1, u"-1x␣1x-1□", u"-x+x-1□"},
    {"f1_answer", A, 1, 5, -3, 7, {}, u"␣2x␣7", u"␣2x+7"},
    {"f1_answer_x_cancels", A, 1, 5, -5, 7, {}, u"␣7", u"␣7"},
    {"f1_answer_negative_constant_alone", A, 1, 5, -5, -7, {}, u"-7", u"-7"},
    {"f1_answer_one_minus_four", A, 1, 3, -2, -4, {}, u"␣1x-4", u"␣x-4"},
    {"f1_answer_minus_one_plus_one", A, 1, 3, -4, 1, {}, u"-1x␣1", u"-x+1"},
    {"f1_answer_eleven_plus_one", A, 1, 2, 9, 1, {}, u"␣11x␣1", u"␣11x+1"},

    // Form 2: the letter with the first factor (r < 0.5) or the second; B < 0 in parentheses.
    {"f2_letter_first", E, 2, 2, 3, kUnused, 0.0, u"␣2x×␣3", u"␣2x×␣3"},
    {"f2_letter_first_negative", E, 2, 2, -3, kUnused, 0.4999, u"␣2x×(-3)□", u"␣2x×(-3)□"},
    {"f2_letter_second", E, 2, 2, 3, kUnused, 0.5, u"␣2×␣3x", u"␣2×␣3x"},
    {"f2_letter_second_negative", E, 2, 2, -3, kUnused, 0.9, u"␣2×(-3x)□", u"␣2×(-3x)□"},
    {"f2_minus_ones_second", E, 2, -1, -1, kUnused, 0.5, u"-1×(-1x)□", u"-1×(-x)□"},
    {"f2_minus_ones_first", E, 2, -1, -1, kUnused, 0.1, u"-1x×(-1)□", u"-x×(-1)□"},
    {"f2_factor_one_before_times", E, 2, 1, 3, kUnused, 0.9, u"␣1×␣3x", u"␣1×␣3x"},
    {"f2_one_after_times", E, 2, 3, 1, kUnused, 0.9, u"␣3×␣1x", u"␣3×␣x"},
    {"f2_one_times_one", E, 2, 1, 1, kUnused, 0.1, u"␣1x×␣1", u"␣x×␣1"},
    {"f2_eleven_times_eleven", E, 2, 11, 11, kUnused, 0.1, u"␣11x×␣11", u"␣11x×␣11"},
    {"f2_answer", A, 2, 2, -3, kUnused, {}, u"-6x", u"-6x"},
    {"f2_answer_one", A, 2, -1, -1, kUnused, {}, u"␣1x", u"␣x"},
    {"f2_answer_minus_one", A, 2, 1, -1, kUnused, {}, u"-1x", u"-x"},
    {"f2_answer_twenty_one", A, 2, 3, 7, kUnused, {}, u"␣21x", u"␣21x"},
    {"f2_answer_hundred_twenty_one", A, 2, 11, 11, kUnused, {}, u"␣121x", u"␣121x"},
    {"f2_answer_minus_hundred_twenty_one", A, 2, -11, 11, kUnused, {}, u"-121x", u"-121x"},

    // Form 3: (C x A)x divided by A; A < 0 in parentheses.
    {"f3_positive_divisor", E, 3, 3, kUnused, 4, {}, u"␣12x÷␣3□", u"␣12x÷␣3□"},
    {"f3_negative_divisor", E, 3, -3, kUnused, 4, {}, u"-12x÷(-3)□", u"-12x÷(-3)□"},
    {"f3_divisor_one", E, 3, 1, kUnused, 1, {}, u"␣1x÷␣1□", u"␣x÷␣1□"},
    {"f3_divisor_minus_one", E, 3, -1, kUnused, 1, {}, u"-1x÷(-1)□", u"-x÷(-1)□"},
    {"f3_eleven", E, 3, 1, kUnused, 11, {}, u"␣11x÷␣1□", u"␣11x÷␣1□"},
    {"f3_twenty_one", E, 3, 7, kUnused, 3, {}, u"␣21x÷␣7□", u"␣21x÷␣7□"},
    {"f3_hundred_twenty_one", E, 3, 11, kUnused, 11, {}, u"␣121x÷␣11□", u"␣121x÷␣11□"},
    {"f3_answer_one", A, 3, 3, kUnused, 1, {}, u"␣1x", u"␣x"},
    {"f3_answer_minus_one", A, 3, 3, kUnused, -1, {}, u"-1x", u"-x"},
    {"f3_answer_four", A, 3, -3, kUnused, 4, {}, u"␣4x", u"␣4x"},
};

class BlockTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BlockTextTest, BuildsRawTextWithItsDrawsThenTidies) {
    const TextCase& tc = GetParam();
    ScriptedRandom random;
    // Without a draw the script stays empty, so a builder that draws where it should not has no
    // number to take.
    if (tc.draw)
        random.Add(*tc.draw);
    std::u16string text = tc.kind == Kind::kExpression
                              ? MakeExpressionText(tc.form, tc.a, tc.b, tc.c, random)
                              : MakeAnswerText(tc.form, tc.a, tc.b, tc.c);
    EXPECT_EQ(Utf8(text), Utf8(Marked(tc.raw)));
    // Catches a form 1 or 2 builder that picks its layout without asking the random source.
    EXPECT_EQ(random.Left(), 0u) << "the draw of the text was not taken";

    NormalizeTerms(text, tc.form);
    EXPECT_EQ(Utf8(text), Utf8(Marked(tc.tidied)));
}

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique
// within the table.
INSTANTIATE_TEST_SUITE_P(Tables, BlockTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts the builders never make, to pin the tidying rules themselves.
struct TidyCase {
    const char* name;
    Int16 form;
    std::u16string before;
    std::u16string after;
};

// The 1 goes only before a, x or y, and not after a digit from 1 to 9. In "␣2␣␣3" the blank at
// index 2 becomes a plus and the search resumes at index 4, so the blank at index 3 stays. The
// skip after a removed 1 does no harm in a built text such as "-1x-1x": the skipped character is
// the second minus, and the 1 behind it is still found.
const TidyCase kTidyCases[] = {
    {"one_at_the_start_has_no_digit_before", 0, u"1x␣2x", u"x+2x"},
    {"lone_one", 0, u"1", u"1"},
    {"empty", 0, u"", u""},
    {"letters_a_and_y", 0, u"␣1a␣1y", u"␣a+y"},
    {"zero_before_counts_as_no_digit", 3, u"␣01x", u"␣0x"},
    {"digit_before_keeps_the_one", 3, u"␣91x", u"␣91x"},
    {"other_letter_keeps_the_one", 3, u"␣1b", u"␣1b"},
    {"plus_signs_in_form_1", 1, u"␣2x␣3", u"␣2x+3"},
    {"no_plus_signs_in_form_2", 2, u"␣2x␣3", u"␣2x␣3"},
    {"no_plus_signs_in_form_3", 3, u"␣2x␣3", u"␣2x␣3"},
    {"no_plus_signs_in_mixed_form", 4, u"␣1x␣3", u"␣x␣3"},
    {"leading_blank_stays", 0, u"␣2x", u"␣2x"},
    {"ideographic_space_stays", 0, u"␣2x□␣3□", u"␣2x□+3□"},
    // After a blank is replaced the search goes on two places later, and the scan for
    // a 1 after a removal likewise skips one character.
    {"second_of_two_blanks_is_skipped", 0, u"␣2␣␣3", u"␣2+␣3"},
    {"trailing_blank_is_replaced", 0, u"␣2x␣", u"␣2x+"},
    {"one_right_after_removed_coefficient_is_skipped", 3, u"␣1x1x", u"␣x1x"},
};

std::ostream& operator<<(std::ostream& out, const TidyCase& tc) {
    return out << tc.name;
}

class NormalizeTermsTest : public ::testing::TestWithParam<TidyCase> {};

TEST_P(NormalizeTermsTest, Tidies) {
    const TidyCase& tc = GetParam();
    std::u16string text = Marked(tc.before);
    NormalizeTerms(text, tc.form);
    EXPECT_EQ(Utf8(text), Utf8(Marked(tc.after)));
}

INSTANTIATE_TEST_SUITE_P(Rules, NormalizeTermsTest, ::testing::ValuesIn(kTidyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over every number the deal can draw, the tidied texts keep their shape: a leading blank
// or minus, plus signs only in forms 0 and 1, an ideographic space at the end exactly
// where a text closes with parentheses, form 3 or a form-1 constant last, and no bare
// coefficient 1 left before the letter.
bool EndsWithIdeographicSpace(Int16 form, Kind kind, Int16 b, double r) {
    // An answer has no parentheses and no division, so it ends in a digit or the letter in every
    // form.
    if (kind == Kind::kAnswer)
        return false;
    // The draw matters only in form 1 and the sign of b only in form 2. Form 3 ends this way even
    // without parentheses, as in "␣12x÷␣3□".
    return (form == 1 && r < 0.3) || (form == 2 && b < 0) || form == 3;
}

// Expects a tidied text and returns the first fault found, or an empty string when there is none.
// The check for an empty text has to come first, since back() below needs a character.
std::string ShapeFault(const std::u16string& text, Int16 form, Kind kind, Int16 b, double r) {
    if (text.empty() || (text[0] != u' ' && text[0] != u'-'))
        return "does not begin with a blank or a minus";
    if (form >= 2 && text.find(u'+') != std::u16string::npos)
        return "plus sign in form 2 or 3";
    // The search starts at index 1 because a leading blank stands for a positive first number.
    // Forms 2 and 3 are left out: they keep a blank after the times or division sign.
    if (form <= 1 && text.find(u' ', 1) != std::u16string::npos)
        return "blank left after the first position";
    bool ends = text.back() == u'\u3000';
    if (ends != EndsWithIdeographicSpace(form, kind, b, r))
        return "wrong ending";
    if (std::count(text.begin(), text.end(), u'\u3000') > 1)
        return "more than one ideographic space";
    for (std::size_t p = 0; p + 1 < text.size(); ++p) {
        // Zero does not count as a digit here, just as in the tidying. In "11x" the second 1 has a
        // digit before it and may stay.
        bool digitBefore = p > 0 && text[p - 1] >= u'1' && text[p - 1] <= u'9';
        if (text[p] == u'1' && text[p + 1] == u'x' && !digitBefore)
            return "coefficient 1 left";
    }
    return "";
}

TEST(BlockTextShape, HoldsForEveryNumberOfTheWideRange) {
    // Together these reach each layout: in form 1 the constant is last at 0.0, between at 0.45 and
    // 0.6, and first at 0.85; in form 2 the letter changes factor between 0.45 and 0.6.
    const double draws[] = {0.0, 0.45, 0.6, 0.85};
    for (Int16 form = 0; form <= 3; ++form)
        for (Int16 a = -15; a <= 15; ++a)
            for (Int16 b = -15; b <= 15; ++b)
                for (Int16 c = -15; c <= 15; ++c) {
                    // Zero is left out as a number of its own, but sums still cancel, as with a =
                    // 3 and b = -3.
                    if (a == 0 || b == 0 || c == 0)
                        continue;
                    for (double r : draws) {
                        // Forms 0 and 3 leave this draw untaken, which is not checked here as it
                        // is in the table test.
                        ScriptedRandom random({r});
                        std::u16string text = MakeExpressionText(form, a, b, c, random);
                        NormalizeTerms(text, form);
                        std::string fault = ShapeFault(text, form, Kind::kExpression, b, r);
                        // An assertion, so the first bad text ends the sweep; otherwise one broken
                        // rule could be reported for thousands of the 432,000 expressions.
                        ASSERT_EQ(fault, "") << Utf8(text) << " form " << form;
                    }
                    // Answers take no draw, so one text for each set of numbers is enough, outside
                    // the loop over draws.
                    std::u16string answer = MakeAnswerText(form, a, b, c);
                    NormalizeTerms(answer, form);
                    // The 0.0 only fills the parameter; for an answer it is never looked at.
                    ASSERT_EQ(ShapeFault(answer, form, Kind::kAnswer, b, 0.0), "")
                        << Utf8(answer) << " form " << form;
                }
}

}  // namespace

namespace {

// The builders write their numbers themselves; they must agree with the game's number text
// over every sum and product the wide range gives.
TEST(BlockTextNumbers, AgreeWithNumberText) {
    // The texts are compared raw, before tidying, because NumberText writes a 1 and a leading
    // blank that NormalizeTerms would change. Sums reach 30 and products 225, either way from
    // zero.
    for (Int16 a = -15; a <= 15; ++a)
        for (Int16 b = -15; b <= 15; ++b) {
            if (a == 0 || b == 0)
                continue;
            // One empty script serves the whole sweep, since form 0 draws nothing.
            ScriptedRandom none;
            ASSERT_EQ(MakeExpressionText(0, a, b, 1, none),
                      NumberText(a) + u"x" + NumberText(b) + u"x");
            ASSERT_EQ(MakeAnswerText(2, a, b, 1), NumberText(a * b) + u"x");
            // b is passed as the constant too, so the constant takes both signs without a third
            // loop. With a = 5 and b = -5 the x term vanishes and "-5" is left.
            ASSERT_EQ(MakeAnswerText(1, a, b, b),
                      (a + b == 0 ? u"" : NumberText(a + b) + u"x") + NumberText(b));
        }
}

// The empty pattern matches any message, so only the death itself is tested. NormalizeTerms
// accepts form 4 in its table, but the builders need the form of a single group, 0 to 3.
TEST(BlockTextDeathTest, FormOutsideZeroToThreeIsAProgrammingError) {
    ScriptedRandom random({0.5});
    EXPECT_DEATH(MakeExpressionText(4, 1, 2, 3, random), "");
    EXPECT_DEATH(MakeAnswerText(-1, 1, 2, 3), "");
}

}  // namespace
