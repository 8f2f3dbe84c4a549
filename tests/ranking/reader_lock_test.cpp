// A player who may only read the class's ranking holds a lock on it, or on the lock file
// beside it, for as long as they like: the saves of those who may write it go on.
#include <gtest/gtest.h>

#include <ostream>

#include <QString>
#include <QStringList>

#include <unistd.h>

#include <functional>

#include "ranking/ranking_table.h"
#include "ranking/save_outcome.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/ranking/shared_folder.h"

namespace {

const Player kReader{61009, "R", 0};

struct ReaderCase {
    const char* what;
    // What the reader holds, as kinds and names of files in the folder (see hold_lock.cpp).
    std::function<QStringList(const SharedFolder&)> holds;
    SaveOutcome outcome;
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.what;
}

QStringList OnTheFile(const SharedFolder& f, const char* kind) {
    return {QLatin1String(kind), f.Path()};
}

QStringList OnALockFileOfTheirOwn(const SharedFolder& f) {
    return {QStringLiteral("flock-ex"), f.Path("moji.rnk.lock")};
}

const ReaderCase kReaderCases[] = {
    {"flock on the file", [](const SharedFolder& f) { return OnTheFile(f, "flock-ex"); },
     SaveOutcome::Saved},
    {"a shared flock on the file", [](const SharedFolder& f) { return OnTheFile(f, "flock-sh"); },
     SaveOutcome::Saved},
    {"a read lock on the file, the lock file deciding",
     [](const SharedFolder& f) { return OnTheFile(f, "record-read"); }, SaveOutcome::Saved},
    {"a process's read lock on the file, the lock file deciding",
     [](const SharedFolder& f) { return OnTheFile(f, "posix-read"); }, SaveOutcome::Saved},
    {"flock on a lock file the reader made", OnALockFileOfTheirOwn, SaveOutcome::Saved},
    {"flock on the file and on a lock file the reader made",
     [](const SharedFolder& f) { return OnTheFile(f, "flock-ex") + OnALockFileOfTheirOwn(f); },
     SaveOutcome::Saved},
    // Neither lock that decides can be had: the save is not made, rather than made unlocked.
    {"a read lock on the file and flock on a lock file the reader made",
     [](const SharedFolder& f) { return OnTheFile(f, "record-read") + OnALockFileOfTheirOwn(f); },
     SaveOutcome::Busy},
};

class ReaderLockTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderLockTest, TheWritersSaveIsMadeWhileTheReaderHoldsIt) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two players";
    const ReaderCase& c = GetParam();
    SharedFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    folder.Folder(01777);
    folder.File("moji.rnk", EmptyPlaces(), 0644, kPlayerA.id, kPlayerA.id);
    LockHolder reader(kReader.id, c.holds(folder));
    ASSERT_TRUE(reader.IsHeld()) << reader.Output();

    const GameRun run = PlayAndSave(kPlayerA, folder);
    ASSERT_TRUE(run.ended) << run.output.toStdString();
    EXPECT_EQ(run.outcome, static_cast<int>(c.outcome)) << run.output.toStdString();
    QByteArray expected = EmptyPlaces();
    if (c.outcome == SaveOutcome::Saved)
        expected.replace(Entry(7, 0) * kRecordBytes, kRecordBytes, Record("A", 100));
    EXPECT_EQ(Hex(ReadBytes(folder.Path())), Hex(expected));
}

INSTANTIATE_TEST_SUITE_P(Holds, ReaderLockTest, testing::ValuesIn(kReaderCases));

}  // namespace
