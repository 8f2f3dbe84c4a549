// What is due, read from a real record file: a mistake makes its kind due that day with its
// error, a review game without a mistake of it puts it off, one with a mistake brings it
// back; no file is nothing due, and a file that cannot be read says why.
#include "play/review/record_review_source.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "history/record/history_database.h"
#include "history/record/record_worker.h"

namespace {

using K = ExpressionKind;

// Day 0 for the offsets used below. The source is given its day by a function, so no test waits
// for a real one.
const QDate kFirstDay(2026, 12, 24);

QDateTime At(int day, int hour) {
    return QDateTime(kFirstDay.addDays(day), QTime(hour, 0));
}

// Each helper writes one row through `record`, and DueOn reads the file back through `reader`.
// Within a game the mistakes fall one minute after the given hour and the pairs two, whatever
// order they are written in.
class RecordReviewSourceTest : public ::testing::Test {
  protected:
    void Game(const QString& game, int day, int hour, GameMode mode) {
        GameRow row;
        row.game = game;
        row.startedAt = At(day, hour);
        row.level = 4;
        row.mode = mode;
        ASSERT_TRUE(record.WriteGameStart(row));
    }
    void Mistake(const QString& game, int day, int hour, K kind, PickError error) {
        MistakeRow m;
        m.game = game;
        m.move = 1;
        m.firstText = QStringLiteral("3x+2x");
        m.firstAnswer = QStringLiteral("5x");
        m.secondText = QStringLiteral("-5x");
        m.error = error;
        m.kind = kind;
        m.at = At(day, hour).addSecs(60);
        ASSERT_TRUE(record.WriteMistake(m));
    }
    void Pair(const QString& game, int day, int hour, K kind) {
        PairRow p;
        p.game = game;
        p.move = 1;
        p.expression = QStringLiteral("3x+2x");
        p.answer = QStringLiteral("5x");
        p.kind = kind;
        p.seconds = 3;
        p.at = At(day, hour).addSecs(120);
        ASSERT_TRUE(record.WritePair(p));
    }
    // A new source for each question, so one test can ask about several days and write more rows
    // in between.
    DueToday DueOn(int day) {
        RecordReviewSource source(reader, [day] { return kFirstDay.addDays(day); });
        return source.Due();
    }

    QTemporaryDir scratch;
    HistoryDatabase record{scratch.filePath(QStringLiteral("history.sqlite"))};
    RecordWorker reader{scratch.filePath(QStringLiteral("history.sqlite"))};
};

TEST_F(RecordReviewSourceTest, MistakesAndReviewGamesOverThreeDays) {
    Game("plain", 0, 9, GameMode::Normal);
    Mistake("plain", 0, 9, K::LikeNeg, PickError::Sign);
    Pair("plain", 0, 9, K::LikeNeg);
    Pair("plain", 0, 9, K::Times);
    // The LikeNeg pair comes after the mistake but in a normal game, so it does not put the kind
    // off. Times has no mistake and is not listed.
    ASSERT_EQ(DueOn(0).kinds, (std::vector<DueKind>{{K::LikeNeg, 0, PickError::Sign}}));

    Game("review", 0, 10, GameMode::Review);
    Pair("review", 0, 10, K::LikeNeg);
    EXPECT_TRUE(DueOn(0).kinds.empty()) << "box 2 waits a day";
    EXPECT_EQ(DueOn(1).kinds, (std::vector<DueKind>{{K::LikeNeg, 0, PickError::Sign}}));
    // The middle number is the days overdue: due on day 1, the kind is 0 late then and 1 late on
    // day 2.
    EXPECT_EQ(DueOn(2).kinds, (std::vector<DueKind>{{K::LikeNeg, 1, PickError::Sign}}));

    Game("again", 1, 10, GameMode::Review);
    Pair("again", 1, 10, K::LikeNeg);
    // The pair taken in this same review game does not outweigh the mistakes. Two Combine now
    // stand against one Sign from day 0, so the error named changes too.
    Mistake("again", 1, 10, K::LikeNeg, PickError::Combine);
    Mistake("again", 1, 10, K::LikeNeg, PickError::Combine);
    EXPECT_EQ(DueOn(1).kinds, (std::vector<DueKind>{{K::LikeNeg, 0, PickError::Combine}}))
        << "missed again: box 1, due at once";
    EXPECT_TRUE(DueOn(1).problem.isEmpty());
}

// No helper runs here, so no row has been written when the source is asked.
TEST_F(RecordReviewSourceTest, NoFileIsNothingDue) {
    const DueToday due = DueOn(0);
    EXPECT_TRUE(due.kinds.empty());
    EXPECT_TRUE(due.problem.isEmpty());
}

TEST_F(RecordReviewSourceTest, AFileThatCannotBeReadSaysWhy) {
    // A folder under the record's name cannot be opened as a database. The problem text is what
    // tells this apart from nothing being due, as the list is empty in both.
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("history.sqlite")));
    const DueToday due = DueOn(0);
    EXPECT_TRUE(due.kinds.empty());
    EXPECT_FALSE(due.problem.isEmpty());
}

}  // namespace
