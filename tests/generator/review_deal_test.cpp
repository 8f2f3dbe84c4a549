// Review boards at every level: every rule of the plain deal, with the range and rules of a
// mixed board; the due kinds in at least half the groups, the most overdue first, their
// expressions spread over the columns; the other groups of the form in force; the wrong
// answers of the errors planted where the numbers allow; and with clearable boards only,
// boards the solver proves clearable.
#include "generator/deal/review_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/algebra/error_answers.h"
#include "core/algebra/expression_numbers.h"
#include "core/board/names.h"
#include "generator/solver/solve_board.h"
#include "tests/generator/dealt_board_checks.h"
#include "tests/support/fakes.h"

namespace {

using K = ExpressionKind;
using E = PickError;

struct ReviewGame : TestGameWith<StdRandomSource> {
    ReviewGame(Int16 level, Int16 form, std::uint64_t seed) : TestGameWith(seed) {
        choices.level = level;
        choices.form = form;
        board.rows = RowsForLevel(level);
    }

    ExpressionKind KindOfGroup(int j) const { return KindOf(GroupNumbers(board, j)); }

    int GroupsOf(const std::set<K>& kinds) const {
        int n = 0;
        for (int j = 1; j <= board.rows; ++j)
            n += kinds.count(KindOfGroup(j)) != 0 ? 1 : 0;
        return n;
    }

    // An expression of the kind and, as another group's answer, a wrong answer of the error.
    bool Planted(K kind, E error) const {
        for (int g = 1; g <= board.rows; ++g) {
            if (KindOfGroup(g) != kind)
                continue;
            const std::vector<AnswerValue> wrong = WrongAnswers(error, GroupNumbers(board, g));
            for (int h = 1; h <= board.rows; ++h) {
                const AnswerValue answer = RightAnswer(GroupNumbers(board, h));
                if (h != g && std::count(wrong.begin(), wrong.end(), answer) > 0)
                    return true;
            }
        }
        return false;
    }
};

// Up to all eight kinds in an order of their own, each with an error or none.
std::vector<DueKind> DrawDueKinds(RandomSource& random) {
    std::vector<K> kinds(kExpressionKinds.begin(), kExpressionKinds.end());
    for (std::size_t i = kinds.size() - 1; i > 0; --i)
        std::swap(kinds[i], kinds[static_cast<std::size_t>(random.NextDraw() * (i + 1))]);
    const std::optional<E> errors[] = {std::nullopt, E::Sign, E::Constant, E::Operation,
                                       E::Combine};
    const auto count = 1 + static_cast<std::size_t>(random.NextDraw() * kinds.size());
    std::vector<DueKind> due;
    for (std::size_t i = 0; i < count; ++i)
        due.push_back({kinds[i], static_cast<int>(count - i),
                       errors[static_cast<std::size_t>(random.NextDraw() * std::size(errors))]});
    return due;
}

class ReviewDeals : public ::testing::TestWithParam<Int16> {};

TEST_P(ReviewDeals, EveryRuleAndTheDueShareInAThousandDeals) {
    const Int16 level = GetParam();
    StdRandomSource choices(level);
    for (int n = 0; n < 1000; ++n) {
        const auto form = static_cast<Int16>(n % 5);
        ReviewGame g(level, form, static_cast<std::uint64_t>(n) * 31 + level);
        const std::vector<DueKind> due = DrawDueKinds(choices);
        DealReviewBoard(g.game, due, g.choices.form);
        SCOPED_TRACE("deal " + std::to_string(n) + " form " + std::to_string(form));
        const std::vector<std::string> faults =
            DealFaults(g.board, g.choices.form, g.window, DealtAs::Review);
        ASSERT_TRUE(faults.empty()) << Joined(faults);

        const int room = DueGroupCount(g.board.rows);
        std::set<K> dealt;  // the most overdue, as many as there is room for
        for (std::size_t i = 0; i < due.size() && static_cast<int>(i) < room; ++i)
            dealt.insert(due[i].kind);
        ASSERT_GE(g.GroupsOf(dealt), room);
        for (K kind : dealt)
            ASSERT_GE(g.GroupsOf({kind}), 1) << KindCode(kind);
        for (int j = 1; j <= g.board.rows; ++j)
            if (form != kMixedForm && dealt.count(g.KindOfGroup(j)) == 0) {
                ASSERT_EQ(g.board.groupForm[j], form) << "group " << j;
            }
        // In mixed mode any other group can show a wrong answer, if there are enough of them.
        std::vector<DueKind> plants;
        for (std::size_t i = 0; i < due.size() && static_cast<int>(i) < room; ++i)
            if (due[i].error && ErrorCanBePlanted(*due[i].error, due[i].kind))
                plants.push_back(due[i]);
        if (form == kMixedForm && static_cast<int>(plants.size()) <= g.board.rows - room) {
            for (const DueKind& d : plants)
                EXPECT_TRUE(g.Planted(d.kind, *d.error)) << KindCode(d.kind);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ReviewDeals, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// Which errors a board can plant: all but the combined x terms of an expression with a
// constant, which keep its constant, shared by no two groups.
TEST(ReviewDealPlants, TheErrorsThatCanBePlantedForEachKind) {
    const std::pair<E, std::set<K>> plantable[] = {
        {E::Position, {}},
        {E::Sign, {kExpressionKinds.begin(), kExpressionKinds.end()}},
        {E::Constant, {K::Const, K::ConstNeg}},
        {E::Operation, {K::Times, K::TimesNeg, K::Divide, K::DivideNeg}},
        {E::Combine, {K::Like, K::LikeNeg}},
        {E::Other, {}},
    };
    for (const auto& [error, kinds] : plantable)
        for (K kind : kExpressionKinds)
            EXPECT_EQ(ErrorCanBePlanted(error, kind), kinds.count(kind) != 0)
                << ErrorCode(error) << " " << KindCode(kind);
}

// In mixed mode every other group may take the form that shows the wrong answer, so the
// numbers allow it whenever the error can be planted at all.
TEST(ReviewDealPlants, EveryErrorThatFitsItsKindInMixedMode) {
    for (Int16 level = 2; level <= 4; ++level)
        for (K kind : kExpressionKinds)
            for (E error : {E::Sign, E::Constant, E::Operation, E::Combine}) {
                for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                    ReviewGame g(level, kMixedForm, seed);
                    DealReviewBoard(g.game, {{kind, 0, error}}, g.choices.form);
                    EXPECT_EQ(g.Planted(kind, error), ErrorCanBePlanted(error, kind))
                        << "level " << level << " " << KindCode(kind) << " " << ErrorCode(error)
                        << " seed " << seed;
                }
            }
}

// With one form in force, the other groups show only the answers of that form: a sum
// alone, or a sum with a constant.
TEST(ReviewDealPlants, WhereTheFormInForceCanShowTheWrongAnswer) {
    const struct {
        const char* what;
        Int16 level;
        Int16 form;
        std::vector<DueKind> due;
        bool planted;
    } cases[] = {
        {"a sum with its signs turned, among sums", 1, 0, {{K::LikeNeg, 0, E::Sign}}, true},
        {"a product added, among sums", 2, 0, {{K::Times, 0, E::Operation}}, true},
        {"a constant left out, among products", 2, 2, {{K::ConstNeg, 0, E::Constant}}, true},
        {"a quotient multiplied, among quotients", 3, 3, {{K::DivideNeg, 0, E::Operation}}, true},
        {"two kinds, two plants",
         3,
         0,
         {{K::TimesNeg, 1, E::Sign}, {K::Const, 0, E::Constant}},
         true},
        // Its other group shows a constant, and the due groups only positive sums.
        {"no room: -(a + b) among sums with constants", 1, 1, {{K::Like, 0, E::Sign}}, false},
    };
    for (const auto& c : cases)
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            ReviewGame g(c.level, c.form, seed);
            DealReviewBoard(g.game, c.due, g.choices.form);
            ASSERT_EQ(Joined(DealFaults(g.board, g.choices.form, g.window, DealtAs::Review)), "");
            for (const DueKind& d : c.due)
                EXPECT_EQ(g.Planted(d.kind, *d.error), c.planted)
                    << c.what << " " << KindCode(d.kind) << " seed " << seed;
        }
}

// Due kinds that the form in force never deals: every group of theirs is a due group.
TEST(ReviewDealColumns, DueExpressionsStandInEveryColumnAlike) {
    for (Int16 level = 1; level <= 4; ++level)
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            ReviewGame g(level, 0, seed);
            DealReviewBoard(g.game, {{K::TimesNeg, 2, E::Sign}, {K::Divide, 1, std::nullopt}},
                            g.choices.form);
            const int room = DueGroupCount(g.board.rows);
            std::array<int, kColumns> inColumn{};
            for (int column = 0; column < kColumns; ++column)
                for (int row = 0; row < g.board.rows; ++row) {
                    const Int16 tag = g.board.tagGrid[column][row];
                    if (tag > 0 && g.board.groupForm[tag] != 0)
                        ++inColumn[static_cast<std::size_t>(column)];
                }
            for (int column = 0; column < kColumns; ++column)
                EXPECT_EQ(inColumn[static_cast<std::size_t>(column)], 2 * room / kColumns)
                    << "level " << level << " seed " << seed << " column " << column;
        }
}

class ClearableReviewDeals : public ::testing::TestWithParam<Int16> {};

TEST_P(ClearableReviewDeals, TheSolverProvesEveryBoardClearable) {
    const Int16 level = GetParam();
    StdRandomSource choices(100 + level);
    int dealtAgain = 0;
    for (int n = 0; n < 1000; ++n) {
        ReviewGame g(level, static_cast<Int16>(n % 5), static_cast<std::uint64_t>(n) + 7);
        g.choices.clearableOnly = true;
        const ClearableDeal deal = DealReview(g.game, DrawDueKinds(choices), g.choices);
        SCOPED_TRACE("deal " + std::to_string(n));
        ASSERT_TRUE(deal.proven);
        ASSERT_EQ(SolveBoard(g.board.tagGrid, g.board.rows).answer, Solvability::kClearable);
        ASSERT_EQ(Joined(DealFaults(g.board, g.choices.form, g.window, DealtAs::Review)), "");
        dealtAgain += deal.deals > 1 ? 1 : 0;
    }
    if (level == 4) {
        EXPECT_GT(dealtAgain, 0);  // the tallest boards are not all proven at once
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ClearableReviewDeals, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// Without the choice a board stands as dealt, whether it can be cleared or not.
TEST(ClearableReviewDeals, WithoutTheChoiceOneDeal) {
    ReviewGame g(4, kMixedForm, 3);
    EXPECT_EQ(DealReview(g.game, {{K::Like, 0, E::Combine}}, g.choices).deals, 1);
}

}  // namespace
