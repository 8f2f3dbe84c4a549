// The error a withdrawn pick is named by: each rule, the order between rules a pick fits
// twice, the codes stored files keep, and the same name from the board, as the rules
// report a pick, and from the texts an older record kept.
#include "core/algebra/pick_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/random_source.h"
#include "core/rules/pick_block.h"
#include "generator/deal/deal_board.h"
#include "tests/core/expression_cases.h"
#include "tests/support/hand_made_board.h"

namespace {

// Whether the two blocks belong to one group; named so that the rows below can be read without
// counting arguments.
constexpr bool kPartners = true;
constexpr bool kOthers = false;

// One pick of an expression with an answer, given as numbers rather than as blocks on a board. The
// answer is the factor of x, then the constant: {5, 7} is 5x+7.
struct RuleCase {
    const char* what;
    ExpressionNumbers e;
    AnswerValue answer;
    bool partners;
    PickError error;                  // the first that fits, as the record keeps it
    // Left empty when error is the only one that fits; the test then expects a list of just that
    // error.
    std::vector<PickError> all = {};  // every error that fits, when there are more
};

using E = PickError;

// Product(2, -3) is 2x×(-3), Quotient(-3, -4) is 12x÷(-3) with the answer -4x, Like(3, 2) is
// 3x+2x, and WithConstant(5, -3, 7) is 5x-3x+7. Some picks fit two rules: for Product(-2, -2),
// which is 4x, the answer -4x is both the sign turned and the factors added, and sign is named
// first. For 5x+3x+7, which is 8x+7, the answer -2x comes from 3 - 5 and has lost its 7, so
// combine is named before constant.
const RuleCase kRuleCases[] = {
    {"partners out of line", Product(2, -3), {-6, 0}, kPartners, PickError::Position},
    {"partners of a form-1 group", WithConstant(3, 2, 7), {5, 7}, kPartners, PickError::Position},
    {"another group's answer of the right value", Like(3, 2), {5, 0}, kOthers, PickError::Other},
    {"another group's 0 for an answer of 0", Like(3, -3), {0, 0}, kOthers, PickError::Other},
    // An answer that is right names no rule below, though (a + b) x is 4x here.
    {"right value before operation", Product(2, 2), {4, 0}, kOthers, PickError::Other},

    {"12x÷(-3) is -4x, not 4x", Quotient(-3, -4), {4, 0}, kOthers, PickError::Sign},
    {"2x×(-3) is -6x, not 6x", Product(2, -3), {6, 0}, kOthers, PickError::Sign},
    {"both terms turned round", WithConstant(5, -3, 7), {-2, -7}, kOthers, PickError::Sign},
    {"sign before combine", Like(-3, -2), {5, 0}, kOthers, E::Sign, {E::Sign, E::Combine}},
    {"sign before constant",
     WithConstant(3, -3, 7),
     {0, -7},
     kOthers,
     E::Sign,
     {E::Sign, E::Constant}},
    {"sign before operation", Product(-2, -2), {-4, 0}, kOthers, E::Sign, {E::Sign, E::Operation}},
    // The constant turned round with the x terms is the sign's doing, not an error of its own.
    {"signs turned with like terms",
     WithConstant(-3, -2, 4),
     {5, -4},
     kOthers,
     E::Sign,
     {E::Sign, E::Combine}},
    {"half the signs turned is no sign error",
     WithConstant(5, -3, 7),
     {-2, 7},
     kOthers,
     PickError::Other},

    {"constant left out", WithConstant(5, -3, 7), {2, 0}, kOthers, PickError::Constant},
    {"another constant", WithConstant(5, -3, 7), {2, 1}, kOthers, PickError::Constant},
    {"the constant's sign lost", WithConstant(5, -3, 7), {2, -7}, kOthers, PickError::Constant},
    {"constant taken in: (k + c) x", WithConstant(5, -3, 7), {9, 0}, kOthers, PickError::Constant},
    {"x terms gone, another constant",
     WithConstant(3, -3, 7),
     {0, 1},
     kOthers,
     PickError::Constant},
    {"constant before combine: |a| + |b|",
     WithConstant(3, 2, 7),
     {5, 0},
     kOthers,
     E::Constant,
     {E::Constant, E::Combine}},
    {"(k + c) x before combine: a - b",
     WithConstant(3, -1, 2),
     {4, 0},
     kOthers,
     E::Constant,
     {E::Constant, E::Combine}},
    {"a quotient's C is no constant term", Quotient(3, 4), {4, 3}, kOthers, PickError::Other},
    {"a sum without constant has none to lose", Like(3, -4), {-1, 2}, kOthers, PickError::Other},

    {"a product's factors added", Product(2, -3), {-1, 0}, kOthers, PickError::Operation},
    {"factors added, positive", Product(4, 5), {9, 0}, kOthers, PickError::Operation},
    {"12x÷(-3) multiplied: 12 × (-3)", Quotient(-3, -4), {-36, 0}, kOthers, PickError::Operation},
    {"12x÷3 multiplied", Quotient(3, 4), {36, 0}, kOthers, PickError::Operation},
    {"a quotient's numbers added is no rule", Quotient(3, 4), {15, 0}, kOthers, PickError::Other},
    {"a product's sum with a constant", Product(4, 5), {9, 1}, kOthers, PickError::Other},

    {"a - b", Like(5, 3), {2, 0}, kOthers, PickError::Combine},
    {"b - a", Like(5, 3), {-2, 0}, kOthers, PickError::Combine},
    {"|a| + |b|", Like(5, -3), {8, 0}, kOthers, PickError::Combine},
    {"-(|a| + |b|)", Like(5, -3), {-8, 0}, kOthers, PickError::Combine},
    {"combined wrongly, constant kept", WithConstant(5, 3, 7), {2, 7}, kOthers, PickError::Combine},
    // The x terms judged by combining, the constant then on its own.
    {"combined wrongly, constant lost too",
     WithConstant(5, 3, 7),
     {-2, 0},
     kOthers,
     E::Combine,
     {E::Combine, E::Constant}},
    {"x+2+7x is 8x+2, not 6x-6",
     WithConstant(1, 7, 2),
     {6, -6},
     kOthers,
     E::Combine,
     {E::Combine, E::Constant}},
    {"combined wrongly, the constant's sign lost",
     WithConstant(5, 3, 7),
     {2, -7},
     kOthers,
     E::Combine,
     {E::Combine, E::Constant}},
    {"a product has one x term", Product(5, 3), {2, 0}, kOthers, PickError::Other},

    {"nothing the rules know", Like(3, 2), {7, 0}, kOthers, PickError::Other},
    {"a form-1 answer far off", WithConstant(3, 2, 7), {6, 7}, kOthers, PickError::Other},
};

// GoogleTest finds this by the type of its argument and prints the name of a failing case instead
// of its bytes.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.what;
}

class PickErrorRules : public testing::TestWithParam<RuleCase> {};

// The single name and the full list come from separate calls, so each row checks that they agree.
// The list is compared in order, which means its first entry must be the single name.
TEST_P(PickErrorRules, FirstRuleThatFitsAndEveryErrorThatDoes) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(ErrorOfPick(c.e, c.answer, c.partners), c.error);
    const std::vector<PickError> all = c.all.empty() ? std::vector<PickError>{c.error} : c.all;
    EXPECT_EQ(ErrorsOfPick(c.e, c.answer, c.partners), all);
}

INSTANTIATE_TEST_SUITE_P(Table, PickErrorRules, testing::ValuesIn(kRuleCases),
                         [](const auto& info) {
                             // GoogleTest takes only ASCII letters, digits and underscores in the
                             // name of a case, and no name twice. Dropping the rest turns "a - b",
                             // "|a| + |b|" and "-(|a| + |b|)" all into "ab", so the index at the
                             // end is what keeps them apart.
                             std::string name;
                             // The cast matters: the bytes of a sign such as ÷ can be negative as
                             // a char, and std::isalnum is undefined for those.
                             for (const char* p = info.param.what; *p != '\0'; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name + "_" + std::to_string(info.index);
                         });

// The codes are checked in both directions, because a code changed on one side only would make
// files already stored unreadable.
TEST(PickErrorCodes, AreReadBackAndNothingElseIs) {
    const std::pair<PickError, const char*> codes[] = {
        {PickError::Position, "position"}, {PickError::Sign, "sign"},
        {PickError::Constant, "constant"}, {PickError::Operation, "operation"},
        {PickError::Combine, "combine"},   {PickError::Other, "other"},
    };
    // Fails when an error is added to kPickErrors without a row here, so that no code goes
    // unchecked.
    ASSERT_EQ(std::size(codes), kPickErrors.size());
    for (const auto& [error, code] : codes) {
        EXPECT_EQ(ErrorCode(error), code);
        EXPECT_EQ(ErrorFromCode(code), error) << code;
    }
    // The match is exact: another case, an added letter or a leading blank gives no error at all.
    // "tags" is no code either, though PickRefusal has a Tags.
    for (const char* other : {"", "Sign", "signs", "tags", " other"})
        EXPECT_EQ(ErrorFromCode(other), std::nullopt) << other;
}

// Names each pick the rules withdraw, from the board exactly as reported.
class NamingObserver : public GameObserver {
  public:
    // The names are worked out during the call, while the board is still as the rules report it.
    // Each call adds one entry to all three lists, so the same index in each belongs to the same
    // pick.
    void PickWithdrawn(const Board& board, Int16 first, Int16 second, PickRefusal reason) override {
        errors.push_back(ErrorOfWithdrawnPick(board, first, second));
        allErrors.push_back(ErrorsOfWithdrawnPick(board, first, second));
        reasons.push_back(reason);
    }
    void MoveTaken(const Board&) override {}
    void MoveUndone(const Board&) override {}
    void BoardRestarted(const Board&) override {}
    void GameEnded(const Board&, GameEnd) override {}

    std::vector<PickError> errors;
    std::vector<std::vector<PickError>> allErrors;
    std::vector<PickRefusal> reasons;
};

// Group 1 is 12x÷(-3) = -4x, group 2 x+3x = 4x, group 3 5x-3x+7 = 2x+7.
struct ThreeGroupBoard : TestGame {
    // Held beside the game that points to it, so both live equally long. A copy of this struct
    // would still point to the observer of the first one.
    NamingObserver observer;
    ThreeGroupBoard() {
        // Tag j is the expression of group j and -j its answer: the 1 at the bottom of column 0 is
        // 12x÷(-3), and the -2 above it is 4x. Groups appear more than once, which gives picks
        // both near and out of line.
        SetUpBoard(board, 3, {{1, -2, 3}, {-1, 2, -3}, {2, 1, -1}, {-2, -3, 3}});
        SetGroup(1, Quotient(-3, -4));
        SetGroup(2, Like(1, 3));
        SetGroup(3, WithConstant(5, -3, 7));
        game.observer = &observer;
    }
    // Writes the numbers of the group only; the texts on the blocks stay as SetUpBoard made them.
    void SetGroup(int j, const ExpressionNumbers& e) {
        board.groupForm[j] = e.form;
        board.groupA[j] = e.a;
        board.groupB[j] = e.b;
        board.groupConstant[j] = e.c;
    }
};

// The answer picked belongs to another group, and it is judged by its value against the
// expression: 4x is the answer of x+3x, but beside 12x÷(-3) it is -4x with the sign lost. Which of
// the two was pressed first makes no difference.
TEST(PickErrorOfTheBoard, NamesEachPickTheRulesWithdraw) {
    const struct {
        const char* what;
        Int16 first, second;
        PickError error;
    } cases[] = {
        {"12x÷(-3) and 4x", BlockIndex(0, 0), BlockIndex(0, 1), PickError::Sign},
        {"4x and 12x÷(-3)", BlockIndex(0, 1), BlockIndex(0, 0), PickError::Sign},
        {"12x÷(-3) and its -4x two columns away", BlockIndex(0, 0), BlockIndex(2, 2),
         PickError::Position},
        {"5x-3x+7 and -4x, out of line too", BlockIndex(0, 2), BlockIndex(1, 0), PickError::Other},
        {"two expressions", BlockIndex(0, 0), BlockIndex(0, 2), PickError::Other},
        {"two answers", BlockIndex(0, 1), BlockIndex(1, 0), PickError::Other},
    };
    for (const auto& c : cases) {
        // A new board for each case, so that no pick or report carries over.
        ThreeGroupBoard t;
        Press(t.game, c.first, c.second);
        // Stops here when the rules took the pair or reported it twice, since the lines below read
        // entry 0.
        ASSERT_EQ(t.observer.errors.size(), 1u) << c.what;
        EXPECT_EQ(t.observer.errors[0], c.error) << c.what;
        EXPECT_EQ(t.observer.allErrors[0], std::vector<PickError>{c.error}) << c.what;
        // The reason and the name must agree: partners are refused for their position and nothing
        // else is. Blocks that are out of line and do not match either, as in the fourth case,
        // count as refused for their tags.
        EXPECT_EQ(t.observer.reasons[0] == PickRefusal::Position, c.error == PickError::Position)
            << c.what;
    }
}

TEST(PickErrorOfTheBoard, BlocksOfNoGroupAreOther) {
    ThreeGroupBoard t;
    // Row 5 lies above the three rows in play and holds no block.
    EXPECT_EQ(ErrorOfWithdrawnPick(t.board, BlockIndex(0, 0), BlockIndex(0, 5)), PickError::Other);
    Board fresh;  // before the first deal every tag is 0
    // Two tags of 0 add up to 0 as partners do, but 0 is no group, so the name must not be
    // Position.
    EXPECT_EQ(ErrorOfWithdrawnPick(fresh, 0, 1), PickError::Other);
    // Numbers off the board on both sides give a name as well, and no tag may be read for them.
    EXPECT_EQ(ErrorOfWithdrawnPick(t.board, -1, 60), PickError::Other);
}

// As the record keeps them: padding trimmed, and why the pick was withdrawn.
TEST(PickErrorOfTexts, ReadsTheTextsAnOlderRecordKept) {
    // The texts must be read back into numbers first. 2x× 3 has the blank that stands before a
    // number without a minus, and 5x+7-3x has its constant in the middle. An expression with an
    // answer is needed for a rule to apply, so two of a kind are Other, and so is a text that
    // cannot be read, such as 12x÷(-3 without its bracket. A refusal for position settles the name
    // alone, whatever the texts say.
    const struct {
        const char* what;
        std::u16string first, second;
        PickRefusal reason;
        PickError error;
    } cases[] = {
        {"sign", u"12x÷(-3)", u"4x", PickRefusal::Tags, PickError::Sign},
        {"answer first", u"4x", u"12x÷(-3)", PickRefusal::Tags, PickError::Sign},
        {"untrimmed", u" 2x×(-3)\u3000", u" 6x", PickRefusal::Tags, PickError::Sign},
        {"constant", u"5x+7-3x", u"2x", PickRefusal::Tags, PickError::Constant},
        {"operation", u"2x× 3", u"5x", PickRefusal::Tags, PickError::Operation},
        {"combine", u"5x-3x+7", u"8x+7", PickRefusal::Tags, PickError::Combine},
        {"partners", u"12x÷(-3)", u"-4x", PickRefusal::Position, PickError::Position},
        {"partners, texts unreadable", u"?", u"", PickRefusal::Position, PickError::Position},
        {"two expressions", u"x+3x", u"12x÷(-3)", PickRefusal::Tags, PickError::Other},
        {"two answers", u"4x", u"-4x", PickRefusal::Tags, PickError::Other},
        {"an unreadable text", u"12x÷(-3", u"4x", PickRefusal::Tags, PickError::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOfPickTexts(c.first, c.second, c.reason), c.error) << c.what;
}

// Every pick of two blocks on real boards, in every form and mixed: the name worked out
// again from the kept texts is the one the board gave.
TEST(PickErrorOfTexts, AgreesWithTheBoardOnDealtBoards) {
    for (Int16 form = 0; form <= kMixedForm; ++form) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            TestGame t;
            // Fixed seeds, so the form and seed printed with a failure are enough to deal the same
            // board again.
            SplitMixRandomSource random(seed * 7919 + form);
            // A context of its own over the board, window and time of t, so that the deal draws
            // from the seeded source.
            GameContext game{t.board, t.window, random, t.time};
            t.choices.level = 4;
            t.choices.form = form;
            // All 15 rows, so that the deal covers each of the 60 blocks and the loops below meet
            // no cell out of play.
            t.board.rows = 15;
            DealBoard(game, t.choices.form);
            // 60 times 60 picks a board, in both orders and each block with itself as well.
            for (Int16 i = 0; i < kBlockCount; ++i)
                for (Int16 j = 0; j < kBlockCount; ++j) {
                    const Int16 ti = t.board.tagGrid[ColumnOf(i)][RowOf(i)];
                    const Int16 tj = t.board.tagGrid[ColumnOf(j)][RowOf(j)];
                    // The reason is taken from the tags alone: two that add up to 0 could only be
                    // refused for their position. Pairs in line, which the game would take, are
                    // named in the same way on both sides, so they need not be left out.
                    const PickRefusal reason =
                        ti == -tj ? PickRefusal::Position : PickRefusal::Tags;
                    // Trimmed as a record keeps them, so the padding of the board's texts plays no
                    // part.
                    const PickError fromTexts =
                        ErrorOfPickTexts(Trimmed(t.board.textGrid[ColumnOf(i)][RowOf(i)]),
                                         Trimmed(t.board.textGrid[ColumnOf(j)][RowOf(j)]), reason);
                    // Stops at the first difference, as one misread text would fail again with
                    // each partner it meets.
                    ASSERT_EQ(fromTexts, ErrorOfWithdrawnPick(t.board, i, j))
                        << "form " << form << " seed " << seed << " blocks " << i << ", " << j;
                }
        }
    }
}

}  // namespace
