// The record's file: rows written and read back, and every fault a player's machine can
// have: no file wanted, a damaged file, one that cannot even be moved aside, a folder that
// refuses it, a full disk, a file held by another game, two games writing at once, and
// links, pipes, folders and other users' files planted at its names.
#include "history/history_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "history/history_schema.h"
#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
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
    EXPECT_EQ(fresh.Problem().fault, RecordFault::FolderNotWritable);
    EXPECT_EQ(fresh.Problem().path, scratch.Dir());
    HistoryDatabase old(existing);
    EXPECT_FALSE(old.WriteGame(Game(3)));
    EXPECT_FALSE(old.WriteMistake(Mistake("game-3", "x", "x", "2x", "")));
    EXPECT_EQ(old.PendingRows(), 2u);
    EXPECT_TRUE(old.Problem().Lasting());
    EXPECT_THAT(old.Games(), IsEmpty()) << "nor can it be read without its journals";
    EXPECT_EQ(old.Problem().fault, RecordFault::FolderNotWritable);
    EXPECT_EQ(old.TakeMovedAsidePath(), QString());
    EXPECT_EQ(FilesIn(oldDir), oldFiles);
    EXPECT_EQ(Bytes(existing), oldBytes);

    ASSERT_TRUE(QFile::setPermissions(scratch.Dir(), openDir));
    EXPECT_TRUE(fresh.WriteGame(Game(4)));
    EXPECT_FALSE(fresh.Problem());
    EXPECT_THAT(fresh.Games(), ElementsAre(Game(2), Game(4)));
    QFile::setPermissions(oldDir, openDir);
    QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(HistoryDatabase, AFullDiskKeepsTheRowsForLater) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    const PairRow pair{"game-2", 1, "3x+2x", "5x", ExpressionKind::Like, 2, QDateTime()};
    {
        FileSizeLimit full(1);
        EXPECT_FALSE(db.WriteGame(Game(2)));
        EXPECT_FALSE(db.WriteMistake(Mistake("game-2", "x", "x", "2x", "")));
        EXPECT_FALSE(db.WritePair(pair));
        EXPECT_EQ(db.PendingRows(), 3u);
        EXPECT_TRUE(db.Problem().Lasting()) << "rows that wait for a full disk may be lost";
    }
    EXPECT_EQ(db.TakeMovedAsidePath(), QString());
    EXPECT_TRUE(db.WriteGame(Game(3)));
    EXPECT_EQ(db.PendingRows(), 0u);
    EXPECT_THAT(db.Games(), ElementsAre(Game(1), Game(2), Game(3)));
    EXPECT_THAT(db.Mistakes(), SizeIs(1));
    EXPECT_THAT(db.Pairs(), ElementsAre(pair));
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
        EXPECT_EQ(db.Problem().fault, RecordFault::Busy);
        EXPECT_FALSE(db.Problem().Lasting()) << "the row follows with the next write";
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

// Games started at the same moment on a player who has no record yet all make it at once:
// each step of its layout must be taken once, by whichever game comes first, and none of
// them may find the file half made, call it damaged or give up on it.
TEST(HistoryDatabase, GamesOpeningANewRecordAtOnceAllWriteToIt) {
    constexpr int kGames = 6;
    for (int round = 0; round < 15; ++round) {
        ScratchRecord scratch;
        std::array<bool, kGames> written{};
        std::array<RecordFault, kGames> faults{};
        std::vector<std::thread> games;
        for (int i = 0; i < kGames; ++i)
            games.emplace_back([&, i] {
                HistoryDatabase db(scratch.Path());
                // A row another game's write holds up waits for the game's next write; no
                // other fault may show.
                bool done = db.WriteGame(Game(round * 100 + i));
                faults[static_cast<std::size_t>(i)] = db.Problem().fault;
                for (int later = 0; !done && later < 5; ++later) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    done = db.WriteGame(Game(round * 100 + i));
                }
                written[static_cast<std::size_t>(i)] = done;
            });
        for (std::thread& game : games)
            game.join();
        for (int i = 0; i < kGames; ++i)
            EXPECT_TRUE(written[static_cast<std::size_t>(i)])
                << "round " << round << ", game " << i;
        HistoryDatabase reader(scratch.Path());
        ASSERT_THAT(reader.Games(), SizeIs(kGames)) << "round " << round;
        EXPECT_TRUE(reader.TakeMovedAsidePath().isEmpty());
    }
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

// Nothing but a regular file of the player's own is opened at the record's name or at a
// journal's: a link is not followed, a pipe not waited on, a folder not taken for the file,
// another user's record not shared. The rows wait, and reading says why as writing does.
TEST(HistoryDatabase, APlantedFileAtTheRecordOrAJournalIsNeverOpened) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        for (Planted what :
             {Planted::Link, Planted::Pipe, Planted::Folder, Planted::OtherUsersFile}) {
            if (!CanPlant(what))
                continue;
            SCOPED_TRACE(std::string(PlantedName(what)) + " at history.sqlite" + suffix);
            ScratchRecord scratch;
            if (*suffix != '\0') {
                HistoryDatabase own(scratch.Path());  // the journals go as it closes
                ASSERT_TRUE(own.WriteGame(Game(1)));
            }
            const QString planted = scratch.Path() + QLatin1String(suffix);
            const QString victim = scratch.Path(QStringLiteral("victim"));
            Plant(what, planted, victim);
            const std::string before[] = {DescribeEntry(scratch.Path()), DescribeEntry(planted),
                                          DescribeEntry(victim)};
            const RecordFault fault = what == Planted::OtherUsersFile ? RecordFault::OtherUsersFile
                                                                      : RecordFault::NotAFile;

            HistoryDatabase db(scratch.Path());
            EXPECT_FALSE(db.WriteGame(Game(2)));
            EXPECT_EQ(db.Problem().fault, fault);
            EXPECT_EQ(db.Problem().path, planted);
            EXPECT_EQ(db.PendingRows(), 1u);
            EXPECT_THAT(db.Games(), IsEmpty());
            EXPECT_EQ(db.Problem().fault, fault);
            EXPECT_EQ(DescribeEntry(scratch.Path()), before[0]);
            EXPECT_EQ(DescribeEntry(planted), before[1]);
            EXPECT_EQ(DescribeEntry(victim), before[2]);
        }
    }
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
