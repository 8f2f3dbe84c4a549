// The record's file: rows written and read back, and every fault a player's machine can
// have: no file wanted, a damaged file, a folder that refuses it, a full disk, a file held
// by another game, and two games writing at once.
#include "history/history_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <thread>

#include "history/history_schema.h"
#include "tests/history/history_fixtures.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_user.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QVariant Pragma(HistoryDatabase& db, const char* name) {
    QSqlQuery q(db.Connection());
    EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) && q.next()) << name;
    return q.value(0);
}

QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

TEST(HistoryDatabase, KeepsGamesAndMistakesInAWalFileOfTheCurrentLayout) {
    ScratchRecord scratch;
    const QString path = scratch.Path(QStringLiteral("new/folder/history.sqlite"));
    GameRow game = Game(1);
    const MistakeRow wrong = Mistake(game.game, "3x+2x", "5x", "6x", "");
    const MistakeRow apart = Mistake(game.game, "5x", "", "3x+2x", "5x", PickRefusal::Position, 4);
    {
        HistoryDatabase db(path);
        EXPECT_TRUE(db.WriteMistake(wrong));
        EXPECT_TRUE(db.WriteMistake(apart));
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

// The folder refuses the file: nothing is written, nothing is moved, the rows wait; once
// the folder takes files again they are written with the next row.
TEST(HistoryDatabase, AFolderThatRefusesTheFileKeepsTheRowsForLater) {
    if (RanAsUnprivilegedUser())
        return;
    ScratchRecord scratch;
    const QString existing = scratch.Path(QStringLiteral("old/history.sqlite"));
    {
        HistoryDatabase db(existing);
        ASSERT_TRUE(db.WriteGame(Game(1)));
    }
    const QString oldDir = QFileInfo(existing).path();
    const QStringList oldFiles = FilesIn(oldDir);
    const QByteArray oldBytes = Bytes(existing);
    const auto readOnlyDir = QFile::ReadOwner | QFile::ExeOwner;
    const auto openDir = readOnlyDir | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(scratch.Dir(), readOnlyDir));
    ASSERT_TRUE(QFile::setPermissions(oldDir, readOnlyDir));
    ASSERT_TRUE(QFile::setPermissions(existing, QFile::ReadOwner));

    HistoryDatabase fresh(scratch.Path());
    EXPECT_FALSE(fresh.WriteGame(Game(2)));
    EXPECT_FALSE(QFileInfo::exists(scratch.Path()));
    HistoryDatabase old(existing);
    EXPECT_FALSE(old.WriteGame(Game(3)));
    EXPECT_FALSE(old.WriteMistake(Mistake("game-3", "x", "x", "2x", "")));
    EXPECT_EQ(old.PendingRows(), 2u);
    EXPECT_EQ(old.TakeMovedAsidePath(), QString());
    EXPECT_EQ(FilesIn(oldDir), oldFiles);
    EXPECT_EQ(Bytes(existing), oldBytes);

    ASSERT_TRUE(QFile::setPermissions(scratch.Dir(), openDir));
    EXPECT_TRUE(fresh.WriteGame(Game(4)));
    EXPECT_THAT(fresh.Games(), ElementsAre(Game(2), Game(4)));
    QFile::setPermissions(oldDir, openDir);
    QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(HistoryDatabase, AFullDiskKeepsTheRowsForLater) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    {
        FileSizeLimit full(1);
        EXPECT_FALSE(db.WriteGame(Game(2)));
        EXPECT_FALSE(db.WriteMistake(Mistake("game-2", "x", "x", "2x", "")));
    }
    EXPECT_EQ(db.TakeMovedAsidePath(), QString());
    EXPECT_TRUE(db.WriteGame(Game(3)));
    EXPECT_EQ(db.PendingRows(), 0u);
    EXPECT_THAT(db.Games(), ElementsAre(Game(1), Game(2), Game(3)));
    EXPECT_THAT(db.Mistakes(), SizeIs(1));
}

// Another game holding the file for writing longer than the busy timeout: the row waits.
TEST(HistoryDatabase, AFileHeldByAnotherWriterKeepsTheRowForLater) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        other.setDatabaseName(scratch.Path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_FALSE(db.WriteGame(Game(2)));
        EXPECT_EQ(db.PendingRows(), 1u);
        hold.exec(QStringLiteral("COMMIT"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    EXPECT_TRUE(db.WriteGame(Game(3)));
    EXPECT_THAT(db.Games(), ElementsAre(Game(1), Game(2), Game(3)));
}

// Two games at once, each on its own connection and thread: every row of both arrives.
TEST(HistoryDatabase, TwoWritersAtOnceBothRecord) {
    ScratchRecord scratch;
    constexpr int kEach = 60;
    auto play = [&](int first, std::size_t* pending) {
        HistoryDatabase db(scratch.Path());
        for (int i = first; i < first + kEach; ++i) {
            db.WriteMistake(Mistake(Game(i).game, "x", "x", "2x", ""));
            db.WriteGame(Game(i));
        }
        db.WriteGame(Game(first));  // the last write takes any row left waiting
        *pending = db.PendingRows();
    };
    std::size_t pendingA = 99, pendingB = 99;
    std::thread a(play, 0, &pendingA);
    std::thread b(play, 1000, &pendingB);
    a.join();
    b.join();
    EXPECT_EQ(pendingA, 0u);
    EXPECT_EQ(pendingB, 0u);
    HistoryDatabase reader(scratch.Path());
    EXPECT_THAT(reader.Games(), SizeIs(2 * kEach));
    EXPECT_THAT(reader.Mistakes(), SizeIs(2 * kEach));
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

TEST(HistoryDatabase, ClearEmptiesBothTables) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "x", "x", "2x", "")));
    EXPECT_TRUE(db.Clear());
    EXPECT_THAT(db.Games(), IsEmpty());
    EXPECT_THAT(db.Mistakes(), IsEmpty());
    EXPECT_TRUE(db.WriteGame(Game(2)));
    EXPECT_THAT(db.Games(), ElementsAre(Game(2)));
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
