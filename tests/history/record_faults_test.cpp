// The faults a player's machine can have at the record's file: a folder that refuses it, a
// full disk, a file held by another game, and links, pipes, folders and other users' files
// planted at its names. The rows wait for a later write, and nothing planted is opened.
#include "history/history_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <string>

#include "tests/history/folder_contents.h"
#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_user.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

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

}  // namespace
