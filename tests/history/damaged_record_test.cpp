// A damaged record: moved aside under a dated name with its bytes and a new one started, or,
// where it cannot be moved aside, left whole; and which of SQLite's codes mean damage.
#include "history/history_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <functional>

#include "tests/history/folder_contents.h"
#include "tests/history/history_fixtures.h"
#include "tests/support/unprivileged_user.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that is no database, or one whose pages were cut off, is moved aside under a dated
// name with its bytes, and the record goes on in a new file; the player is told once.
TEST(HistoryDatabase, ADamagedFileIsMovedAsideAndANewOneStarted) {
    struct Case {
        const char* what;
        std::function<QByteArray(const QString& goodFile)> damage;
    } cases[] = {
        {"not a database", [](const QString&) { return QByteArray(5000, '\x5a'); }},
        {"the header overwritten",
         [](const QString& good) { return QByteArray(100, '\0') + Bytes(good).mid(100); }},
        {"the pages cut off and garbled",
         [](const QString& good) {
             QByteArray b = Bytes(good);
             for (int i = 4096; i < b.size(); ++i)
                 b[i] = static_cast<char>(i * 7);
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchRecord scratch;
        {
            HistoryDatabase good(scratch.Path(QStringLiteral("good.sqlite")));
            for (int i = 0; i < 40; ++i)
                ASSERT_TRUE(good.WriteGame(Game(i)));
            QSqlQuery(good.Connection()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        const QByteArray damaged = c.damage(scratch.Path(QStringLiteral("good.sqlite")));
        QFile::remove(scratch.Path(QStringLiteral("good.sqlite")));
        WriteBytes(scratch.Path(), damaged);

        HistoryDatabase db(scratch.Path());
        db.SetClock([] { return QDateTime(QDate(2026, 12, 25), QTime(8, 30, 5)); });
        EXPECT_TRUE(db.WriteGame(Game(100)));
        const QString aside = db.TakeMovedAsidePath();
        EXPECT_EQ(QFileInfo(aside).fileName(),
                  QStringLiteral("history.sqlite.damaged-20261225-083005"));
        EXPECT_EQ(Bytes(aside), damaged);
        EXPECT_EQ(db.TakeMovedAsidePath(), QString());  // told once
        EXPECT_TRUE(db.WriteMistake(Mistake("game-100", "x", "x", "2x", "")));
        EXPECT_EQ(db.TakeMovedAsidePath(), QString());
        EXPECT_THAT(db.Games(), ElementsAre(Game(100)));
    }
}

// A damaged file that cannot be moved aside stays whole where it is: nothing of it is
// removed, nothing is written to it, and the player is not told it was moved.
TEST(HistoryDatabase, ADamagedFileThatCannotBeMovedAsideIsLeftWhole) {
    if (RanAsUnprivilegedUser())
        return;
    struct Case {
        const char* what;
        QString name;
        bool folderTakesNewNames;
    } cases[] = {
        // A name with room for a journal's suffix but not for the date.
        {"a name too long to take the date", QString(233, QLatin1Char('h')) + ".sqlite", true},
        {"a folder that takes no new name", QStringLiteral("history.sqlite"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchRecord scratch;
        const QString path = scratch.Path(c.name);
        const QByteArray damaged(5000, '\x5a');
        WriteBytes(path, damaged);
        if (!c.folderTakesNewNames) {
            ASSERT_TRUE(QFile::setPermissions(scratch.Dir(), QFile::ReadOwner | QFile::ExeOwner));
        }

        HistoryDatabase db(path);
        EXPECT_FALSE(db.WriteGame(Game(1)));
        EXPECT_EQ(db.Problem().fault, RecordFault::DamagedKept);
        EXPECT_EQ(db.Problem().path, path);
        EXPECT_EQ(db.TakeMovedAsidePath(), QString());
        EXPECT_FALSE(db.WriteMistake(Mistake("game-1", "x", "x", "2x", "")));
        EXPECT_EQ(db.PendingRows(), 2u);
        EXPECT_THAT(db.Games(), IsEmpty());
        EXPECT_EQ(db.Problem().fault, RecordFault::DamagedKept);
        EXPECT_FALSE(db.Clear());
        EXPECT_EQ(Bytes(path), damaged);
        EXPECT_EQ(FilesIn(scratch.Dir()), QStringList{c.name});
        QFile::setPermissions(scratch.Dir(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(HistoryDatabase, DamageCodesAreCorruptAndNotADatabaseAlone) {
    const struct {
        const char* code;
        bool damage;
    } cases[] = {{"11", true},  {"26", true},  {"267", true}, {"5", false},
                 {"13", false}, {"14", false}, {"8", false},  {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsDamageCode(QString::fromLatin1(c.code)), c.damage) << c.code;
}

}  // namespace
