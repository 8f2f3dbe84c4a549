// The ranking file on disk: created when missing, read whole, replaced whole and atomically
// or written over without ever shrinking, locked against another game, left alone when it
// may not be written.
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "ranking/ranking_file.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_user.h"

namespace {

class RankingFileTest : public testing::Test {
  protected:
    QString Path() const { return scratch_.Path(); }

    RankingTable Load(RankingFile& file) {
        RankingTable table;
        file.LoadRanking(table);
        return table;
    }

    SaveOutcome Save(
        RankingFile& file, const RankingFile::Change& change = [](RankingTable&) {}) {
        return file.SaveRanking(change);
    }

    ScratchDir scratch_;
};

TEST_F(RankingFileTest, MissingFileIsCreatedEmptyAndStaysEmptyWithoutASave) {
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.IsWritable());
    EXPECT_EQ(table.rankTimes[0], 3600);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    ASSERT_TRUE(QFileInfo::exists(Path()));
    EXPECT_EQ(QFileInfo(Path()).size(), 0);
}

TEST_F(RankingFileTest, MissingDirectoryIsMadeForTheFile) {
    QString path = scratch_.Dir() + "/data/Velmora/moji/moji.rnk";
    RankingFile file(path);
    RankingTable table;
    file.LoadRanking(table);
    file.Close();
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(RankingFileTest, FirstSaveWritesNineHundredBytes) {
    RankingFile file(Path());
    Load(file);
    Save(file, [](RankingTable& now) {
        now.rankTimes[Entry(7, 2)] = 75;
        now.rankNames[Entry(7, 2)] = QStringLiteral("abc");
    });
    EXPECT_FALSE(file.IsOpen());

    QByteArray expected = EmptyPlaces();
    expected.replace(444, 12, Record("abc", 75));
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected));
}

TEST_F(RankingFileTest, LoadReadsWhatAnotherWriterStored) {
    QByteArray bytes = ClearedPlaces();
    bytes.replace(0, 12, QByteArray::fromHex("8e52936391be985920206400"));  // 山田太郎, 100 s
    WriteBytes(Path(), bytes);
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_EQ(table.rankNames[0], QStringLiteral("山田太郎      "));
    EXPECT_EQ(table.rankTimes[0], 100);
    EXPECT_EQ(table.rankNames[1], QStringLiteral("          "));
    EXPECT_EQ(table.rankTimes[1], 3600);
}

TEST_F(RankingFileTest, ShortFileIsReadAndTheSaveCompletesIt) {
    WriteBytes(Path(), Record("one", 10) + Record("two", 20));
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_EQ(table.rankTimes[1], 20);
    EXPECT_EQ(table.rankTimes[2], 3600);
    Save(file);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(Record("one", 10) + Record("two", 20) + EmptyPlaces(73)));
}

// Another game that saves, over the file in place, just before this one gets the lock:
// the ranking file's own lock is held up until then.
class SavedMeanwhile : public SystemFileCalls {
  public:
    SavedMeanwhile(const QString& path, QByteArray bytes) : path_(path), bytes_(std::move(bytes)) {
        struct stat status {};
        stat(QFile::encodeName(path).constData(), &status);
        ranking_ = status.st_ino;
    }
    int Flock(int fd, int operation) override {
        struct stat status {};
        if (!saved_ && (operation & LOCK_EX) && fstat(fd, &status) == 0 &&
            status.st_ino == ranking_) {
            saved_ = true;
            QFile other(path_);
            EXPECT_TRUE(other.open(QIODevice::ReadWrite));
            EXPECT_EQ(other.write(bytes_), bytes_.size());
        }
        return SystemFileCalls::Flock(fd, operation);
    }

  private:
    QString path_;
    QByteArray bytes_;
    ino_t ranking_ = 0;
    bool saved_ = false;
};

// The save reads the file as it is under the lock, not as it was before it waited: a
// result the other game kept stays, whichever way the file is written.
TEST_F(RankingFileTest, ResultSavedWhileWaitingForTheLockIsKept) {
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written over, the file having a second name" : "replaced whole");
        QFile::remove(Path());
        QFile::remove(scratch_.Path(QStringLiteral("second-name")));
        WriteBytes(Path(), QByteArray());
        if (secondName) {
            ASSERT_EQ(
                link(QFile::encodeName(Path()).constData(),
                     QFile::encodeName(scratch_.Path(QStringLiteral("second-name"))).constData()),
                0);
        }
        SavedMeanwhile calls(Path(), Record("X", 100) + EmptyPlaces(74));
        RankingFile file(Path(), &calls);
        Load(file);
        EXPECT_EQ(
            Save(file, [](RankingTable& now) { now.PlaceResult(0, 90, QStringLiteral("B")); }),
            SaveOutcome::Saved);
        EXPECT_EQ(Hex(ReadBytes(Path())),
                  Hex(Record("B", 90) + Record("X", 100) + EmptyPlaces(73)));
    }
}

TEST_F(RankingFileTest, BytesAfterRecordSeventyFiveSurviveSaveAndClear) {
    const QByteArray tail("written by something else\x01\x02", 27);
    WriteBytes(Path(), EmptyPlaces() + tail);

    RankingFile file(Path());
    Load(file);
    Save(file, [](RankingTable& now) { now.rankTimes[0] = 9; });
    QByteArray saved = ReadBytes(Path());
    EXPECT_EQ(Hex(saved.left(12)), Hex(Record("", 9)));
    EXPECT_EQ(Hex(saved.mid(900)), Hex(tail));

    Load(file);
    file.ClearRanking();
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(ClearedPlaces() + tail));
}

TEST_F(RankingFileTest, ClearEmptiesEveryRecord) {
    WriteBytes(Path(), Record("x", 5).repeated(75));
    RankingFile file(Path());
    Load(file);
    file.ClearRanking();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(ClearedPlaces()));
    RankingTable table = Load(file);
    EXPECT_EQ(table.rankTimes[Entry(14, 4)], 3600);
}

// Read-only by its mode bits, tried as an ordinary player (root passes every check).
struct ReadOnlyCase {
    const char* what;
    QFile::Permissions file;
    QFile::Permissions directory;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.what;
}

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadUser;
constexpr QFile::Permissions kReadWrite = kReadOnly | QFile::WriteOwner | QFile::WriteUser;
constexpr QFile::Permissions kDirReadOnly = kReadOnly | QFile::ExeOwner | QFile::ExeUser;
constexpr QFile::Permissions kDirReadWrite = kReadWrite | QFile::ExeOwner | QFile::ExeUser;

class ReadOnlyRankingTest : public RankingFileTest,
                            public testing::WithParamInterface<ReadOnlyCase> {
  protected:
    void TearDown() override { QFile::setPermissions(scratch_.Dir(), kDirReadWrite); }
};

TEST_P(ReadOnlyRankingTest, IsShownAsItIsAndNeverWritten) {
    if (RanAsUnprivilegedUser())
        return;
    const QByteArray original = Record("ro", 33) + EmptyPlaces(74);
    WriteBytes(Path(), original);
    ASSERT_TRUE(QFile::setPermissions(Path(), GetParam().file));
    ASSERT_TRUE(QFile::setPermissions(scratch_.Dir(), GetParam().directory));

    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_FALSE(file.IsWritable()) << GetParam().what;
    EXPECT_EQ(table.rankTimes[0], 33);
    EXPECT_EQ(Save(file, [](RankingTable& now) { now.rankTimes[0] = 1; }),
              SaveOutcome::FileNotWritable);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
    Load(file);
    EXPECT_EQ(file.ClearRanking(), SaveOutcome::FileNotWritable);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyRankingTest,
                         testing::Values(ReadOnlyCase{"read-only file", kReadOnly, kDirReadWrite},
                                         ReadOnlyCase{"read-only file in a read-only directory",
                                                      kReadOnly, kDirReadOnly}));

// Room for the lock file, not for a whole ranking.
constexpr rlim_t kTooSmallForARanking = 400;
constexpr rlim_t kNoLimit = RLIM_INFINITY;

const QByteArray kTail("written by something else\x01\x02", 27);

// Scores shared beside an installed program: the file may be written, its directory not,
// so there is no room for a replacement beside it and the records are written over it.
struct InPlaceCase {
    const char* what;
    QByteArray before;
    rlim_t fileSizeLimit;
    QByteArray after;
    SaveOutcome outcome;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) {
    *os << c.what;
}

class InPlaceSaveTest : public RankingFileTest, public testing::WithParamInterface<InPlaceCase> {
  protected:
    void TearDown() override { QFile::setPermissions(scratch_.Dir(), kDirReadWrite); }
};

TEST_P(InPlaceSaveTest, NeverLeavesTheFileShorterOrMixed) {
    if (RanAsUnprivilegedUser())
        return;
    const InPlaceCase& c = GetParam();
    WriteBytes(Path(), c.before);
    ASSERT_TRUE(QFile::setPermissions(scratch_.Dir(), kDirReadOnly));
    RankingFile file(Path());
    Load(file);
    ASSERT_TRUE(file.IsWritable()) << c.what;
    {
        FileSizeLimit limit(c.fileSizeLimit);
        EXPECT_EQ(Save(file, [](RankingTable& now) { now.rankTimes[0] = 1; }), c.outcome) << c.what;
    }
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(c.after)) << c.what;
    EXPECT_EQ(QDir(scratch_.Dir()).entryList(QDir::Files), QStringList{"moji.rnk"}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Directories, InPlaceSaveTest,
    testing::Values(InPlaceCase{"the records are written over and the tail is kept",
                                Record("ro", 33) + EmptyPlaces(74) + kTail, kNoLimit,
                                Record("ro", 1) + EmptyPlaces(74) + kTail, SaveOutcome::Saved},
                    InPlaceCase{"a short file grows to a whole ranking", Record("one", 10),
                                kNoLimit, Record("one", 1) + EmptyPlaces(74), SaveOutcome::Saved},
                    InPlaceCase{"a write that fails puts the old bytes back",
                                Record("ro", 33) + EmptyPlaces(74) + kTail, kTooSmallForARanking,
                                Record("ro", 33) + EmptyPlaces(74) + kTail, SaveOutcome::DiskFull},
                    InPlaceCase{"a short file that cannot grow keeps its size",
                                Record("one", 10) + Record("two", 20), kTooSmallForARanking,
                                Record("one", 10) + Record("two", 20), SaveOutcome::DiskFull}));

TEST_F(RankingFileTest, FileThatCannotBeOpenedShowsEmptyPlacesAndIsNotWritten) {
    // A directory in the file's place cannot be opened as a file, not even by root.
    ASSERT_TRUE(QDir().mkpath(Path()));
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(table.rankTimes[0], 3600);
    EXPECT_EQ(table.rankNames[0], QString());
    EXPECT_EQ(Save(file), SaveOutcome::NotAFile);
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(RankingFileTest, FailedReplacementLeavesTheOldFileWhole) {
    const QByteArray original = Record("keep", 44) + EmptyPlaces(74);
    WriteBytes(Path(), original);
    RankingFile file(Path());
    Load(file);
    {
        FileSizeLimit limit(kTooSmallForARanking);
        EXPECT_EQ(Save(file, [](RankingTable& now) { now.rankNames[0] = QStringLiteral("lost"); }),
                  SaveOutcome::DiskFull);
    }
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
    EXPECT_EQ(QDir(scratch_.Dir()).entryList(QDir::Files), QStringList{"moji.rnk"})
        << "no temporary or lock file is left behind";
}

std::function<void()> HoldTheFileItself(const QString& path) {
    auto file = std::make_shared<QFile>(path);
    EXPECT_TRUE(file->open(QIODevice::ReadOnly));
    EXPECT_EQ(flock(file->handle(), LOCK_EX | LOCK_NB), 0);
    return [file] { file->close(); };
}

// Another game, in this process or another, holds the lock while this one saves.
struct HeldLockCase {
    const char* what;
    QFile::Permissions directory;
    std::function<std::function<void()>(const QString& path)> hold;  // returns the release
};

void PrintTo(const HeldLockCase& c, std::ostream* os) {
    *os << c.what;
}

class HeldLockTest : public RankingFileTest, public testing::WithParamInterface<HeldLockCase> {
  protected:
    void TearDown() override { QFile::setPermissions(scratch_.Dir(), kDirReadWrite); }
};

TEST_P(HeldLockTest, SaveIsSkippedRatherThanOverwriting) {
    if (RanAsUnprivilegedUser())
        return;
    const QByteArray original = Record("other", 5) + EmptyPlaces(74);
    WriteBytes(Path(), original);
    ASSERT_TRUE(QFile::setPermissions(scratch_.Dir(), GetParam().directory));
    std::function<void()> release = GetParam().hold(Path());
    RankingFile file(Path());
    Load(file);
    EXPECT_EQ(Save(file, [](RankingTable& now) { now.rankTimes[0] = 1; }), SaveOutcome::Busy)
        << GetParam().what;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original)) << GetParam().what;
    release();

    Load(file);
    Save(file, [](RankingTable& now) { now.rankTimes[0] = 1; });
    EXPECT_EQ(Hex(ReadBytes(Path()).left(12)), Hex(Record("other", 1)))
        << "once released, the lock is had again";
}

INSTANTIATE_TEST_SUITE_P(
    Locks, HeldLockTest,
    testing::Values(HeldLockCase{"a lock file beside the ranking", kDirReadWrite,
                                 [](const QString& path) -> std::function<void()> {
                                     auto lock = std::make_shared<QLockFile>(path + ".lock");
                                     EXPECT_TRUE(lock->tryLock());
                                     return [lock] { lock->unlock(); };
                                 }},
                    HeldLockCase{"the file itself where its directory takes no lock file",
                                 kDirReadOnly, HoldTheFileItself},
                    // A game that could not have the lock file holds only the file itself.
                    HeldLockCase{"the file itself and no lock file", kDirReadWrite,
                                 HoldTheFileItself}));

// The other game replaces the file while this one waits for the lock: the save must read
// the new file, not the one it would have opened before waiting.
TEST_F(RankingFileTest, SaveThatWaitedForTheLockBuildsOnTheNewFile) {
    WriteBytes(Path(), EmptyPlaces());
    QLockFile otherGame(Path() + ".lock");
    ASSERT_TRUE(otherGame.tryLock());
    RankingFile file(Path());
    Load(file);
    std::thread saving([&] { Save(file, [](RankingTable& now) { now.rankTimes[1] = 2; }); });
    QThread::msleep(200);  // this game is now waiting for the lock
    QSaveFile replacement(Path());
    ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
    replacement.write(Record("other", 1) + EmptyPlaces(74));
    ASSERT_TRUE(replacement.commit());
    otherGame.unlock();
    saving.join();
    EXPECT_EQ(Hex(ReadBytes(Path()).left(24)), Hex(Record("other", 1) + Record("", 2)));
}

TEST_F(RankingFileTest, LockLeftByAKilledGameDoesNotBlockTheNextSave) {
    WriteBytes(Path(), EmptyPlaces());
    GTEST_FLAG_SET(death_test_style, "fast");  // the child shares this scratch directory
    EXPECT_EXIT(
        {
            QLockFile lock(Path() + ".lock");
            if (lock.tryLock())
                std::raise(SIGKILL);
            std::exit(1);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFileInfo::exists(Path() + ".lock")) << "the killed game left its lock";

    RankingFile file(Path());
    Load(file);
    Save(file, [](RankingTable& now) { now.rankTimes[0] = 7; });
    EXPECT_EQ(Hex(ReadBytes(Path()).left(12)), Hex(Record("", 7)));
    EXPECT_FALSE(QFileInfo::exists(Path() + ".lock"));
}

// Some network shares have no flock at all: the save goes on unlocked rather than never.
TEST_F(RankingFileTest, AFilesystemWithoutFlockStillSaves) {
    struct NoFlock : SystemFileCalls {
        int Flock(int, int) override {
            errno = ENOLCK;
            return -1;
        }
    } calls;
    WriteBytes(Path(), EmptyPlaces());
    RankingFile file(Path(), &calls);
    Load(file);
    EXPECT_EQ(Save(file, [](RankingTable& now) { now.rankTimes[0] = 7; }), SaveOutcome::Saved);
    EXPECT_EQ(Hex(ReadBytes(Path()).left(12)), Hex(Record("", 7)));
    EXPECT_EQ(QDir(scratch_.Dir()).entryList(QDir::Files), QStringList{"moji.rnk"});
}

}  // namespace
