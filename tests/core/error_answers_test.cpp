// The wrong answers each error gives for an expression: worked examples, and over every
// dealable expression that each one is named by its error and never right.
#include "core/algebra/error_answers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/core/expression_cases.h"

using ::testing::ElementsAreArray;

namespace {

// The right answer to 5x-3x+7 is 2x+7. Leaving the constant out gives 2x, losing its sign 2x-7,
// and taking it into the x term 2 + 7 = 9, so 9x. A candidate is dropped when it is right after
// all, as 2x×2 added gives 4x, or when it is a sign error instead, as -2x×(-2) added gives -4x.
TEST(WrongAnswers, WorkedExamples) {
    const struct {
        const char* what;
        PickError error;
        ExpressionNumbers e;
        std::vector<AnswerValue> answers;
    } cases[] = {
        {"12x÷(-3): 4x", PickError::Sign, Quotient(-3, -4), {{4, 0}}},
        {"5x-3x+7: -2x-7", PickError::Sign, WithConstant(5, -3, 7), {{-2, -7}}},
        {"3x-3x: 0 has no sign to turn", PickError::Sign, Like(3, -3), {}},
        {"5x-3x+7: left out, sign lost, taken in",
         PickError::Constant,
         WithConstant(5, -3, 7),
         {{2, 0}, {2, -7}, {9, 0}}},
        {"3x-3x+7: -7 is a sign error",
         PickError::Constant,
         WithConstant(3, -3, 7),
         {{0, 0}, {7, 0}}},
        {"3x+2x has no constant", PickError::Constant, Like(3, 2), {}},
        {"2x×(-3): added", PickError::Operation, Product(2, -3), {{-1, 0}}},
        {"2x×2: added is right", PickError::Operation, Product(2, 2), {}},
        {"-2x×(-2): added is a sign error", PickError::Operation, Product(-2, -2), {}},
        {"12x÷(-3): multiplied", PickError::Operation, Quotient(-3, -4), {{-36, 0}}},
        {"5x÷1: multiplied is right", PickError::Operation, Quotient(1, 5), {}},
        {"3x+2x has no operation to mistake", PickError::Operation, Like(3, 2), {}},
        {"5x+3x: a - b, b - a", PickError::Combine, Like(5, 3), {{2, 0}, {-2, 0}}},
        {"5x-3x: |a| + |b| both ways", PickError::Combine, Like(5, -3), {{8, 0}, {-8, 0}}},
        {"5x+3x+7: the constant kept",
         PickError::Combine,
         WithConstant(5, 3, 7),
         {{2, 7}, {-2, 7}, {-8, 7}}},
        {"2x×3 has one x term", PickError::Combine, Product(2, 3), {}},
        {"position", PickError::Position, Product(2, -3), {}},
        {"other", PickError::Other, Product(2, -3), {}},
    };
    // The order of the answers counts too, not only which ones there are.
    for (const auto& c : cases)
        EXPECT_THAT(WrongAnswers(c.error, c.e), ElementsAreArray(c.answers)) << c.what;
}

TEST(WrongAnswers, EachIsNamedByItsErrorAndNeverRight) {
    // 900 pairs of numbers in three forms and 27000 triples with a constant make 29700
    // expressions, so ASSERT ends the test at the first failure instead of flooding the output.
    for (const ExpressionNumbers& e : EveryDealableExpression())
        for (PickError error : kPickErrors) {
            const std::vector<AnswerValue> answers = WrongAnswers(error, e);
            for (std::size_t i = 0; i < answers.size(); ++i) {
                ASSERT_NE(answers[i], RightAnswer(e));
                // Ties WrongAnswers to ErrorOfPick: an answer made for one error must be
                // classified as that same error, so a change to either has to keep them in step.
                ASSERT_EQ(ErrorOfPick(e, answers[i], false), error) << testing::PrintToString(e);
                // Different mistakes can meet in one value, as a - b and b - a both give 0 for
                // 5x+5x; it may be listed just once.
                ASSERT_EQ(std::count(answers.begin(), answers.end(), answers[i]), 1);
            }
        }
}

// The review board needs an answer for each error its numbers allow: a sign error for
// every answer but 0, an operation error for every product and quotient that can go wrong.
TEST(WrongAnswers, EveryFormHasSomeErrorToPlant) {
    for (const ExpressionNumbers& e : EveryDealableExpression()) {
        const AnswerValue right = RightAnswer(e);
        // None of the dealt numbers is 0, so this holds just for form 0 with B = -A, such as
        // 3x-3x.
        const bool zero = right == AnswerValue{0, 0};
        EXPECT_EQ(WrongAnswers(PickError::Sign, e).empty(), zero) << testing::PrintToString(e);
        // C is never 0 here, so leaving it out always changes the answer.
        if (e.form == 1) {
            ASSERT_FALSE(WrongAnswers(PickError::Constant, e).empty());
        }
        // Even 3x-3x, whose right answer is 0, can be combined wrongly, to 6x.
        if (e.form == 0 || e.form == 1) {
            ASSERT_FALSE(WrongAnswers(PickError::Combine, e).empty());
        }
    }
}

}  // namespace
