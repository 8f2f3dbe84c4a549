// An SQLite file's names, its own and its journals': the first at which anything lies but a
// regular file of this user's, for each thing planted at each name, and whether a writer's
// journal lies beside it.
#include "files/sqlite_names.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "files/file_names.h"
#include "tests/history/planted_files.h"
#include "tests/support/failing_file_calls.h"

namespace {

using Kind = NameLook::Kind;

// Listed in the order FirstForeignName looks: the file, then -wal, -shm and -journal.
const char* const kSuffixes[] = {"", "-wal", "-shm", "-journal"};

Kind KindPlanted(Planted what) {
    switch (what) {
        case Planted::Link:
            return Kind::Link;
        case Planted::Pipe:
            return Kind::Pipe;
        case Planted::Folder:
            return Kind::Folder;
        case Planted::OtherUsersFile:
            return Kind::File;
    }
    // Reached only by a value without a case above. Missing is no kind of a found name, so the
    // comparison in the test would fail.
    return Kind::Missing;
}

TEST(SqliteNames, EachOwnOrMissingIsNoneOfConcern) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.sqlite"));
    SystemFileCalls calls;
    EXPECT_FALSE(FirstForeignName(calls, path)) << "none there yet";
    // The files of earlier rounds stay, so the last round looks at all four names with the user's
    // own file at each.
    for (const char* suffix : kSuffixes) {
        WriteFileBytes(path + QLatin1String(suffix), "the user's own");
        EXPECT_FALSE(FirstForeignName(calls, path)) << suffix;
    }
}

TEST(SqliteNames, WhatIsPlantedAtAnyNameIsFoundThere) {
    for (const char* suffix : kSuffixes) {
        for (Planted what :
             {Planted::Link, Planted::Pipe, Planted::Folder, Planted::OtherUsersFile}) {
            // What this run cannot plant is passed over, not counted as a failure.
            if (!CanPlant(what))
                continue;
            SCOPED_TRACE(std::string(PlantedName(what)) + " at data.sqlite" + suffix);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("data.sqlite"));
            WriteFileBytes(path, "the user's own");
            const QString planted = path + QLatin1String(suffix);
            // Here the planted name is the file's own, so the regular file just written gives way.
            // In the other rounds it stays, and the look has to pass over it to reach the journal.
            if (*suffix == '\0')
                QFile::remove(path);
            Plant(what, planted, dir.filePath(QStringLiteral("victim")));
            SystemFileCalls calls;

            const std::optional<ForeignName> found = FirstForeignName(calls, path);
            ASSERT_TRUE(found);
            EXPECT_EQ(found->path, planted);
            EXPECT_EQ(found->look.kind, KindPlanted(what));
            // The link, pipe and folder are made by this user and are found for their kind; only
            // the other user's file is found for its owner.
            EXPECT_EQ(found->look.mine, what != Planted::OtherUsersFile);
        }
    }
}

// The file itself is looked at before its journals, and a name that cannot be looked at is
// no name of this user's own.
TEST(SqliteNames, TheFileComesFirstAndALookThatFailsCounts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.sqlite"));
    // Both names hold a pipe, so either alone would be found; only the returned path tells which
    // was looked at first.
    ASSERT_EQ(mkfifo(NativeName(path).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(NativeName(path + "-wal").constData(), 0600), 0);
    SystemFileCalls system;
    std::optional<ForeignName> found = FirstForeignName(system, path);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, path);

    // With both pipes gone the first two looks find nothing and the search goes on to a third.
    QFile::remove(path);
    QFile::remove(path + "-wal");
    FailingFileCalls failing;
    failing.Fail("Lstat", EIO, 3);  // the file, the log, then its shared memory
    found = FirstForeignName(failing, path);
    ASSERT_TRUE(found);
    // This holds only if each name takes one Lstat and a missing name does not end the search.
    EXPECT_EQ(found->path, path + "-shm");
    EXPECT_EQ(found->look.kind, Kind::Failed);
    EXPECT_EQ(found->look.error, EIO);
}

TEST(SqliteNames, AWritersJournalIsARollbackJournalOrALogOfAnyKind) {
    const struct {
        const char* what;
        const char* suffix;
        bool writer;
    } cases[] = {
        {"nothing beside", nullptr, false},
        {"a rollback journal", "-journal", true},
        {"a write-ahead log", "-wal", true},
        {"only the log's shared memory", "-shm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.sqlite"));
        WriteFileBytes(path, "the file");
        if (c.suffix != nullptr) {
            // The link's target does not exist, so a check that follows links would see nothing
            // there. The journal's name alone must count, whatever lies at it.
            ASSERT_EQ(symlink("nowhere", NativeName(path + QLatin1String(c.suffix)).constData()),
                      0);
        }
        SystemFileCalls calls;
        EXPECT_EQ(WritersJournalBeside(calls, path), c.writer);
    }
}

}  // namespace
