// Each kind's standing read from a real record file: its pairs, mistakes and commonest
// error, its strength, and its box and due day as 復習 has them on every day asked; a
// record that cannot be read says why.
#include "play/review/kind_standings.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>

#include "history/record/history_database.h"
#include "history/record/record_worker.h"
#include "play/review/record_review_source.h"
#include "tests/history/history_fixtures.h"

namespace {

using K = ExpressionKind;
using E = PickError;

// Day 0 of every test here. The other days are offsets from it, and the day asked about is passed
// in, so the results do not hang on the machine's clock.
const QDate kFirstDay(2026, 12, 24);

// Rows are written through `record`, and the standings are read back over that same connection.
// `reader` opens the same path for the review source, so the two sides share nothing but the file.
class KindStandingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Game("plain", GameMode::Normal, 9);
        for (E error : {E::Sign, E::Combine, E::Sign})
            Mistake("plain", K::LikeNeg, error);
        // Of equal counts, the error tried first.
        Mistake("plain", K::Const, E::Combine);
        Mistake("plain", K::Const, E::Constant);
        for (K kind : {K::LikeNeg, K::LikeNeg, K::LikeNeg, K::Times, K::Times})
            Pair("plain", kind, 9);
        // Taken without a mistake on a review board, like-neg waits a day in box 2.
        Game("review", GameMode::Review, 10);
        Pair("review", K::LikeNeg, 10);
    }
    void Game(const QString& game, GameMode mode, int hour) {
        GameRow row;
        row.game = game;
        row.startedAt = QDateTime(kFirstDay, QTime(hour, 0));
        row.level = 4;
        row.mode = mode;
        // A failed ASSERT returns from this helper alone, so SetUp would still write its remaining
        // rows and the counts would fail later as well.
        ASSERT_TRUE(record.WriteGameStart(row));
    }
    void Mistake(const QString& game, K kind, E error) {
        // The leading :: is needed because this member hides the fixture function of the same
        // name.
        MistakeRow m = ::Mistake(game, "-3x+2x", "-x", "x", "", PickRefusal::Tags, 1, error, kind);
        m.at = QDateTime(kFirstDay, QTime(9, 5));
        ASSERT_TRUE(record.WriteMistake(m));
    }
    void Pair(const QString& game, K kind, int hour) {
        // The rows of one kind in one game are identical down to the time, and each still counts
        // as a pair.
        ASSERT_TRUE(record.WritePair(
            {game, 2, "-3x+2x", "-x", kind, 3, QDateTime(kFirstDay, QTime(hour, 10))}));
    }
    KindStandings On(int day) {
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_TRUE(record.Open(false));
        return ReadKindStandings(record.Connection(), kFirstDay.addDays(day));
    }

    // Declared first because both paths below are built from it, and so destroyed last, after the
    // two objects that use the file.
    QTemporaryDir scratch;
    HistoryDatabase record{scratch.filePath(QStringLiteral("history.sqlite"))};
    RecordWorker reader{scratch.filePath(QStringLiteral("history.sqlite"))};
};

TEST_F(KindStandingsTest, CountsNamesAndWeighsEachKind) {
    const KindStandings s = On(0);
    ASSERT_FALSE(s.problem);
    const KindStanding& likeNeg = s.byKind[static_cast<std::size_t>(K::LikeNeg)];
    EXPECT_EQ(likeNeg.kind, K::LikeNeg);
    EXPECT_EQ(likeNeg.pairs, 4);
    EXPECT_EQ(likeNeg.mistakes, 3);
    EXPECT_EQ(likeNeg.commonestError, E::Sign);
    // 4 / (4 + 3) is 57.1 percent, given as 57.
    EXPECT_EQ(likeNeg.strength, 57);  // 4 right of 7, all today
    const KindStanding& constant = s.byKind[static_cast<std::size_t>(K::Const)];
    // Combine was written before Constant and each occurs once, so the order of writing does not
    // give the tie to the earlier row.
    EXPECT_EQ(constant.commonestError, E::Constant);
    EXPECT_EQ(constant.strength, 0);
    const KindStanding& times = s.byKind[static_cast<std::size_t>(K::Times)];
    EXPECT_EQ(times.commonestError, std::nullopt);
    EXPECT_EQ(times.strength, 100);
    const KindStanding& divide = s.byKind[static_cast<std::size_t>(K::Divide)];
    EXPECT_EQ(divide.pairs, 0);
    // No pairs and no mistakes leave no strength at all, unlike Const, whose two mistakes without
    // a pair make it 0.
    EXPECT_EQ(divide.strength, std::nullopt);
}

TEST_F(KindStandingsTest, BoxesAndDueDaysAreThoseOfReview) {
    struct {
        K kind;
        int box;
        int dueDay;  // -1: in no box
    } const expected[] = {{K::LikeNeg, 2, 1}, {K::Const, 1, 0}, {K::Times, 0, -1}};
    const KindStandings today = On(0);
    for (const auto& e : expected) {
        const KindStanding& s = today.byKind[static_cast<std::size_t>(e.kind)];
        EXPECT_EQ(s.box, e.box) << KindCode(e.kind);
        // A kind in no box must have a null date, which equals a default QDate.
        EXPECT_EQ(s.due, e.dueDay < 0 ? QDate() : kFirstDay.addDays(e.dueDay)) << KindCode(e.kind);
    }
    // Due now, on the day and when late, exactly when 復習 would deal it.
    for (int day = 0; day <= 3; ++day) {
        // Const is due on all four days, LikeNeg from day 1 on, and Times on none, so both answers
        // are compared for each day.
        RecordReviewSource source(reader, [day] { return kFirstDay.addDays(day); });
        const DueToday due = source.Due();
        const KindStandings s = On(day);
        for (K kind : kExpressionKinds) {
            const bool dealt = std::any_of(due.kinds.begin(), due.kinds.end(),
                                           [kind](const DueKind& d) { return d.kind == kind; });
            EXPECT_EQ(s.byKind[static_cast<std::size_t>(kind)].dueNow, dealt)
                << KindCode(kind) << " on day " << day;
        }
    }
}

TEST_F(KindStandingsTest, ARecordThatCannotBeQueriedSaysWhy) {
    ASSERT_TRUE(record.Open(false));
    ASSERT_TRUE(QSqlQuery(record.Connection()).exec(QStringLiteral("DROP TABLE kind_days")));
    // Opening must still succeed without the table, so the fault comes from the reading itself.
    const KindStandings s = On(0);
    EXPECT_EQ(s.problem.fault, RecordFault::Failed);
}

}  // namespace
