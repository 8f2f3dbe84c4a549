// The kind of an expression from its numbers: each form with and without a negative number
// among those it shows, the numbers it hides left out, and the codes stored files keep.
#include "core/algebra/expression_kind.h"

#include <gtest/gtest.h>

#include "tests/core/expression_cases.h"
#include "tests/support/hand_made_board.h"

namespace {

// What counts is a minus sign in the text, not in the answer or in a hidden field. Quotient(3, -4)
// shows the dividend 3 × -4 = -12, while Quotient(-3, -4) shows 12 and is negative through its
// divisor alone. Product(-2, -3) counts as negative although its answer is 6x, and B = -5 in form
// 3 changes nothing.
TEST(ExpressionKind, FormAndAnyNegativeNumberShown) {
    const struct {
        const char* what;
        ExpressionNumbers e;
        ExpressionKind kind;
    } cases[] = {
        {"3x+2x", Like(3, 2), ExpressionKind::Like},
        {"-3x+2x", Like(-3, 2), ExpressionKind::LikeNeg},
        {"3x-2x", Like(3, -2), ExpressionKind::LikeNeg},
        {"-x-x", Like(-1, -1), ExpressionKind::LikeNeg},
        {"form 0 hides its C", {0, 3, 2, -5}, ExpressionKind::Like},
        {"5x+3x+7", WithConstant(5, 3, 7), ExpressionKind::Const},
        {"5x+3x-7, only C negative", WithConstant(5, 3, -7), ExpressionKind::ConstNeg},
        {"5x-3x+7", WithConstant(5, -3, 7), ExpressionKind::ConstNeg},
        {"-5x+3x+7", WithConstant(-5, 3, 7), ExpressionKind::ConstNeg},
        {"2x×3", Product(2, 3), ExpressionKind::Times},
        {"2x×(-3)", Product(2, -3), ExpressionKind::TimesNeg},
        {"-2x×3", Product(-2, 3), ExpressionKind::TimesNeg},
        {"-2x×(-3), a positive answer", Product(-2, -3), ExpressionKind::TimesNeg},
        {"form 2 hides its C", {2, 2, 3, -5}, ExpressionKind::Times},
        {"12x÷3", Quotient(3, 4), ExpressionKind::Divide},
        {"-12x÷3, the dividend negative", Quotient(3, -4), ExpressionKind::DivideNeg},
        {"-12x÷(-3), both negative", Quotient(-3, 4), ExpressionKind::DivideNeg},
        {"12x÷(-3), the divisor negative", Quotient(-3, -4), ExpressionKind::DivideNeg},
        {"form 3 hides its B", {3, 3, -5, 4}, ExpressionKind::Divide},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOf(c.e), c.kind) << c.what;
        // The plain and the negative kind of a form both lead back to the same form number.
        EXPECT_EQ(FormOf(c.kind), c.e.form) << c.what;
    }
}

TEST(ExpressionKind, CodesAreReadBackAndNothingElseIs) {
    const std::pair<ExpressionKind, const char*> codes[] = {
        {ExpressionKind::Like, "like"},     {ExpressionKind::LikeNeg, "like-neg"},
        {ExpressionKind::Const, "const"},   {ExpressionKind::ConstNeg, "const-neg"},
        {ExpressionKind::Times, "times"},   {ExpressionKind::TimesNeg, "times-neg"},
        {ExpressionKind::Divide, "divide"}, {ExpressionKind::DivideNeg, "divide-neg"},
    };
    // A kind added to the enumeration list must be added to this table as well, or its code would
    // go unchecked.
    ASSERT_EQ(std::size(codes), kExpressionKinds.size());
    for (const auto& [kind, code] : codes) {
        EXPECT_EQ(KindCode(kind), code);
        EXPECT_EQ(KindFromCode(code), kind) << code;
    }
    // Codes match exactly: a capital letter, a trailing blank or an extra suffix gives no kind.
    for (const char* other : {"", "Like", "like-", "neg", "like ", "other", "divide-neg-neg"})
        EXPECT_EQ(KindFromCode(other), std::nullopt) << other;
}

// Group 1 is 12x÷(-3), group 2 x+3x, both with their answers in column 1.
struct TwoGroupBoard : TestGame {
    // A positive tag marks an expression of that group, the negative tag its answer. The B of
    // group 1 and the constant of group 2 are not filled in, since forms 3 and 0 do not show them.
    TwoGroupBoard() {
        SetUpBoard(board, 3, {{1, 2, 1}, {-1, -2, -1}, {2, -2}});
        board.groupForm[1] = 3;
        board.groupA[1] = -3;
        // A quotient is kept as divisor and result; the dividend follows from them, -3 × -4 = 12.
        board.groupConstant[1] = -4;
        board.groupForm[2] = 0;
        board.groupA[2] = 1;
        board.groupB[2] = 3;
    }
};

TEST(ExpressionKind, OfThePickTheExpressionPressedFirst) {
    TwoGroupBoard t;
    // The answer picked below belongs to group 2, and column 3 has no blocks, so its index points
    // to an empty cell.
    const Int16 divide = BlockIndex(0, 0), like = BlockIndex(0, 1);
    const Int16 answer = BlockIndex(1, 1), empty = BlockIndex(3, 0);
    // A wrong pick has a kind too: the expression of group 1 decides, although the answer is from
    // group 2.
    EXPECT_EQ(KindOfPick(t.board, divide, answer), ExpressionKind::DivideNeg);
    EXPECT_EQ(KindOfPick(t.board, answer, like), ExpressionKind::Like);
    // With two expressions the first one pressed decides, so swapping the same blocks changes the
    // kind.
    EXPECT_EQ(KindOfPick(t.board, like, divide), ExpressionKind::Like);
    EXPECT_EQ(KindOfPick(t.board, divide, like), ExpressionKind::DivideNeg);
    // Two answers, or an empty cell with an answer, leave no expression to classify.
    EXPECT_EQ(KindOfPick(t.board, answer, BlockIndex(1, 0)), std::nullopt);
    EXPECT_EQ(KindOfPick(t.board, empty, answer), std::nullopt);
}

TEST(ExpressionKind, OfAPickKeptAsTexts) {
    EXPECT_EQ(KindOfPickTexts(u"12x÷(-3)", u"4x"), ExpressionKind::DivideNeg);
    // The expression may be either text, and the blank and ideographic space around it do not stop
    // it from being read.
    EXPECT_EQ(KindOfPickTexts(u"4x", u" 2x×(-3)\u3000"), ExpressionKind::TimesNeg);
    EXPECT_EQ(KindOfPickTexts(u"x+3x", u"5x+7-3x"), ExpressionKind::Like);
    // A lone x term such as 4x or -x reads as an answer, so this pair holds no expression.
    EXPECT_EQ(KindOfPickTexts(u"4x", u"-x"), std::nullopt);
    EXPECT_EQ(KindOfPickTexts(u"", u"damaged"), std::nullopt);
}

}  // namespace
