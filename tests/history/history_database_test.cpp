// The record's file: rows written and read back, none without a path nor made by a reader,
// a row the file refuses, the erasing, a row left in play by an ended program, a dropped game.
#include "history/history_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "history/history_schema.h"
#include "tests/history/history_fixtures.h"
#include "tests/support/file_size_limit.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

QVariant Pragma(HistoryDatabase& db, const char* name) {
    QSqlQuery q(db.Connection());
    EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) && q.next()) << name;
    return q.value(0);
}

TEST(HistoryDatabase, KeepsGamesMistakesAndPairsInAWalFileOfTheCurrentLayout) {
    ScratchRecord scratch;
    const QString path = scratch.Path(QStringLiteral("new/folder/history.sqlite"));
    GameRow game = Game(1);
    game.mode = GameMode::Review;
    MistakeRow wrong = Mistake(game.game, "12x÷(-3)", "-4x", "4x", "", PickRefusal::Tags, 2,
                               PickError::Sign, ExpressionKind::DivideNeg);
    wrong.at = game.startedAt.addSecs(5);
    const MistakeRow apart = Mistake(game.game, "5x", "", "3x+2x", "5x", PickRefusal::Position, 4,
                                     PickError::Position, ExpressionKind::Like);
    const PairRow taken{
        game.game, 1, "2x×(-3)", "-6x", ExpressionKind::TimesNeg, 3.25, game.startedAt.addSecs(3)};
    const PairRow unknown{game.game, 2, "?", "?", std::nullopt, 0.5, QDateTime()};
    {
        HistoryDatabase db(path);
        EXPECT_TRUE(db.WriteMistake(wrong));
        EXPECT_TRUE(db.WritePair(taken));
        EXPECT_TRUE(db.WriteMistake(apart));
        EXPECT_TRUE(db.WritePair(unknown));
        game.ending = GameEnding::Stuck;
        EXPECT_TRUE(db.WriteGame(game));
        // Play went on after the stuck board: the same game's row again, not a second one.
        game.ending = GameEnding::Cleared;
        game.undos = 2;
        game.boardNumber = 17;
        game.feedbackOn = true;
        EXPECT_TRUE(db.WriteGame(game));
        EXPECT_EQ(Pragma(db, "journal_mode").toString(), QStringLiteral("wal"));
        EXPECT_EQ(Pragma(db, "user_version").toInt(), CurrentSchemaVersion());
        EXPECT_GT(Pragma(db, "busy_timeout").toInt(), 0);
    }
    HistoryDatabase again(path);
    EXPECT_THAT(again.Games(), ElementsAre(game));
    EXPECT_THAT(again.Mistakes(), ElementsAre(wrong, apart));
    EXPECT_THAT(again.Pairs(), ElementsAre(taken, unknown));
}

TEST(HistoryDatabase, WithoutAPathRecordsNothing) {
    HistoryDatabase db{QString()};
    EXPECT_FALSE(db.WriteGame(Game(1)));
    EXPECT_FALSE(db.WriteMistake(Mistake("g", "x", "x", "2x", "")));
    EXPECT_EQ(db.PendingRows(), 0u);
    EXPECT_THAT(db.Games(), IsEmpty());
}

TEST(HistoryDatabase, AReaderMakesNoFile) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    EXPECT_THAT(db.Games(), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(scratch.Path()));
}

// A row the file refuses for what it holds would be refused every time: it is dropped, and
// the rows after it are written.
TEST(HistoryDatabase, ARowTheFileRefusesDoesNotHoldUpTheRest) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    ASSERT_TRUE(QSqlQuery(db.Connection())
                    .exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON mistakes"
                                         " WHEN NEW.first_text = 'bad'"
                                         " BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(db.WriteMistake(Mistake("game-1", "bad", "x", "2x", "")));
    EXPECT_EQ(db.PendingRows(), 0u);
    EXPECT_TRUE(db.WriteMistake(Mistake("game-1", "good", "x", "2x", "")));
    EXPECT_THAT(db.Mistakes(), ElementsAre(Mistake("game-1", "good", "x", "2x", "")));
}

TEST(HistoryDatabase, ClearEmptiesEveryTable) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "x", "x", "2x", "")));
    ASSERT_TRUE(db.WritePair({"game-1", 1, "x", "x", ExpressionKind::Like, 1, QDateTime()}));
    EXPECT_TRUE(db.Clear());
    EXPECT_THAT(db.Games(), IsEmpty());
    EXPECT_THAT(db.Mistakes(), IsEmpty());
    EXPECT_THAT(db.Pairs(), IsEmpty());
    EXPECT_TRUE(db.WriteGame(Game(2)));
    EXPECT_THAT(db.Games(), ElementsAre(Game(2)));
}

// A game's row is in the file from its deal. The next program to write marks a row that
// an ended program left in play as interrupted; a reader changes nothing. A game another
// program is playing at that moment still completes its own row.
TEST(HistoryDatabase, ARowLeftInPlayIsMarkedInterruptedByTheNextWriter) {
    ScratchRecord scratch;
    auto storedEnding = [&](const GameRow& g) {
        HistoryDatabase look(scratch.Path());
        EXPECT_TRUE(look.Open(false));
        QSqlQuery q(look.Connection());
        q.prepare(QStringLiteral("SELECT ending FROM games WHERE game = ?"));
        q.addBindValue(g.game);
        EXPECT_TRUE(q.exec() && q.next());
        return q.value(0).toString();
    };
    GameRow killed = Game(1);
    GameRow playing = Game(2, GameEnding::Cleared, 70);
    HistoryDatabase stillRunning(scratch.Path());
    ASSERT_TRUE(stillRunning.WriteGame(Game(0)));
    {
        HistoryDatabase ended(scratch.Path());
        ASSERT_TRUE(ended.WriteGameStart(killed));
        ASSERT_TRUE(ended.WriteMistake(Mistake(killed.game, "3x+2x", "5x", "6x", "")));
    }
    ASSERT_TRUE(stillRunning.WriteGameStart(playing));
    killed.ending = GameEnding::Interrupted;
    GameRow inPlay = playing;
    inPlay.ending = GameEnding::Interrupted;
    EXPECT_THAT(HistoryDatabase(scratch.Path()).Games(), ElementsAre(Game(0), killed, inPlay));
    EXPECT_EQ(storedEnding(killed), QStringLiteral("playing"));

    HistoryDatabase next(scratch.Path());
    ASSERT_TRUE(next.WriteGame(Game(3)));
    EXPECT_EQ(storedEnding(killed), QStringLiteral("interrupted"));
    ASSERT_TRUE(stillRunning.WriteGame(playing));
    EXPECT_THAT(next.Games(), ElementsAre(Game(0), killed, playing, Game(3)));
    EXPECT_THAT(next.Mistakes(), SizeIs(1));
}

// A board given up untouched was no game: the row of its deal goes, also when the deal's
// row was still waiting for the disk.
TEST(HistoryDatabase, ADroppedGameLeavesNoRow) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGameStart(Game(1)));
    EXPECT_TRUE(db.DropGame(Game(1).game));
    {
        FileSizeLimit full(1);
        EXPECT_FALSE(db.WriteGameStart(Game(2)));
        db.DropGame(Game(2).game);
    }
    EXPECT_TRUE(db.WriteGame(Game(3)));
    EXPECT_EQ(db.PendingRows(), 0u);
    EXPECT_THAT(db.Games(), ElementsAre(Game(3)));
}

}  // namespace
