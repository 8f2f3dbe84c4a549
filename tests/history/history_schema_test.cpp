// Files of every age are brought forward when opened, keeping what they hold; a file of a
// newer program is left alone.
#include "history/history_schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "history/history_database.h"
#include "tests/history/history_fixtures.h"

using ::testing::ElementsAre;

namespace {

// Runs statements on a file outside the record's own code, as an older program would have.
void RunOnFile(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "old-program");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old-program"));
}

TEST(HistorySchema, AFileOfTheFirstLayoutIsBroughtForwardWithItsRows) {
    ScratchRecord scratch;
    QStringList first;
    for (const char* const* s = kFirstSchema; *s != nullptr; ++s)
        first << QString::fromLatin1(*s);
    first << QStringLiteral("PRAGMA user_version = 1")
          << QStringLiteral(
                 "INSERT INTO games (game, started_at, level, form, clearable_only, seconds,"
                 " ending, search_used, undos, restarts, moves, ranked) VALUES ('old',"
                 " '2026-12-24T09:01:00Z', 2, 0, 0, 100, 'cleared', 0, 0, 0, 14, 0)")
          << QStringLiteral(
                 "INSERT INTO mistakes (game, move, first_text, second_text, reason)"
                 " VALUES ('old', 3, '3x+2x', '6x', 'tags')");
    RunOnFile(scratch.Path(), first);

    HistoryDatabase db(scratch.Path());
    GameRow old = Game(1);
    old.game = QStringLiteral("old");
    EXPECT_THAT(db.Games(), ElementsAre(old));  // no board number, no explanations
    EXPECT_THAT(db.Mistakes(),
                ElementsAre(Mistake("old", "3x+2x", "", "6x", "", PickRefusal::Tags, 3)));
    GameRow numbered = Game(2);
    numbered.boardNumber = 5;
    EXPECT_TRUE(db.WriteGame(numbered));
    EXPECT_TRUE(db.WriteMistake(Mistake("game-2", "4x-x", "3x", "2x", "")));
    EXPECT_THAT(db.Games(), ElementsAre(old, numbered));
    QSqlQuery q(db.Connection());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), CurrentSchemaVersion());
}

TEST(HistorySchema, AFileOfANewerProgramIsLeftAsItIs) {
    ScratchRecord scratch;
    RunOnFile(scratch.Path(),
              {QStringLiteral("CREATE TABLE games (x)"),
               QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1)});
    QFile file(scratch.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    HistoryDatabase db(scratch.Path());
    EXPECT_FALSE(db.WriteGame(Game(1)));
    EXPECT_EQ(db.Problem().fault, RecordFault::NewerProgram);
    EXPECT_TRUE(db.Problem().Lasting());
    EXPECT_EQ(db.TakeMovedAsidePath(), QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

}  // namespace
