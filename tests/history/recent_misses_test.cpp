// The latest missed expressions for the practice sheet: each once, the latest first, at most
// twenty, with their answers and kinds, whichever block of the pick the expression was; and
// a read that fails saying why instead of reading empty.
#include "history/figures/recent_misses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "tests/history/history_fixtures.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

inline void PrintTo(const MissedExpression& m, std::ostream* os) {
    *os << m.expression.toStdString() << " = " << m.answer.toStdString() << " ["
        << KindCodeText(m.kind).toStdString() << "]";
}

MistakeRow Missed(const QString& expression, const QString& answer, ExpressionKind kind,
                  const QString& pressedWith = QStringLiteral("9x")) {
    return Mistake(QStringLiteral("g"), expression, answer, pressedWith, QString(),
                   PickRefusal::Tags, 1, PickError::Other, kind);
}

class RecentMissesTest : public ::testing::Test {
  protected:
    void Write(const MistakeRow& m) { ASSERT_TRUE(db.WriteMistake(m)); }
    RecentMisses Read(int most = kPracticeExpressions) {
        EXPECT_TRUE(db.Open(false));
        return ReadRecentMisses(db.Connection(), most);
    }

    ScratchRecord scratch;
    HistoryDatabase db{scratch.Path()};
};

// An expression missed again moves up to its latest miss and is listed once; the answer
// block pressed first or second, or a second expression pressed with the first, changes
// nothing of which expression was missed.
TEST_F(RecentMissesTest, EachExpressionOnceTheLatestFirstWithItsAnswerAndKind) {
    Write(Missed("3x+2x", "5x", ExpressionKind::Like));
    Write(Missed("2x×3", "6x", ExpressionKind::Times));
    Write(Mistake("g", "7x", "", "8x÷2", "4x", PickRefusal::Tags, 2, PickError::Other,
                  ExpressionKind::Divide));
    Write(Missed("3x+2x", "5x", ExpressionKind::Like));
    Write(Missed("-x-2x", "-3x", ExpressionKind::LikeNeg,
                 QStringLiteral("4x-x")));  // two expressions
    const RecentMisses read = Read();
    EXPECT_FALSE(read.problem);
    EXPECT_THAT(read.expressions,
                ElementsAre(MissedExpression{"-x-2x", "-3x", ExpressionKind::LikeNeg},
                            MissedExpression{"3x+2x", "5x", ExpressionKind::Like},
                            MissedExpression{"8x÷2", "4x", ExpressionKind::Divide},
                            MissedExpression{"2x×3", "6x", ExpressionKind::Times}));
}

// Picks of the right partners out of line, and of two answers, leave no expression to practise.
TEST_F(RecentMissesTest, OnlyPicksThatDidNotBelongTogetherWithAnExpression) {
    Write(Missed("3x+2x", "5x", ExpressionKind::Like));
    Write(Mistake("g", "2x×3", "6x", "6x", "", PickRefusal::Position, 1, PickError::Position,
                  ExpressionKind::Times));
    Write(Mistake("g", "5x", "", "6x", ""));
    EXPECT_THAT(Read().expressions,
                ElementsAre(MissedExpression{"3x+2x", "5x", ExpressionKind::Like}));
}

// Of more than twenty, the latest twenty; an older record's mistake of no kind keeps its
// place without one.
TEST_F(RecentMissesTest, TheLatestTwentyOfMore) {
    for (int i = 1; i <= 25; ++i)
        Write(Missed(QStringLiteral("%1x+x").arg(i), QStringLiteral("%1x").arg(i + 1),
                     ExpressionKind::Like));
    MistakeRow older = Missed("x+x", "2x", ExpressionKind::Like);
    older.kind.reset();
    Write(older);
    const std::vector<MissedExpression> read = Read().expressions;
    ASSERT_EQ(read.size(), 20u);
    EXPECT_EQ(read.front(), (MissedExpression{"x+x", "2x", std::nullopt}));
    EXPECT_EQ(read[1].expression, QStringLiteral("25x+x"));
    EXPECT_EQ(read.back().expression, QStringLiteral("7x+x"));
    EXPECT_THAT(Read(3).expressions, testing::SizeIs(3));
}

TEST_F(RecentMissesTest, NoneMissedYetReadsEmptyWithoutAProblem) {
    ASSERT_TRUE(db.Open());
    const RecentMisses read = ReadRecentMisses(db.Connection());
    EXPECT_THAT(read.expressions, IsEmpty());
    EXPECT_FALSE(read.problem);
    EXPECT_THAT(ReadRecentMisses(QSqlDatabase()).expressions, IsEmpty());
}

TEST_F(RecentMissesTest, AFailedReadSaysWhyAndGivesNone) {
    Write(Missed("3x+2x", "5x", ExpressionKind::Like));
    QSqlQuery(db.Connection()).exec(QStringLiteral("ALTER TABLE mistakes RENAME TO gone"));
    const RecentMisses read = ReadRecentMisses(db.Connection());
    EXPECT_THAT(read.expressions, IsEmpty());
    EXPECT_EQ(read.problem.fault, RecordFault::Failed);
    EXPECT_FALSE(read.problem.detail.isEmpty());
}

}  // namespace
