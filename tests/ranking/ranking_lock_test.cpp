// The lock of one game's save against another's: a save waits for the other's write lock and
// then builds on the file as the other left it, is given up rather than overwrite it, and is
// not blocked by what a killed game left.
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "ranking/ranking_file.h"
#include "tests/ranking/ranking_file_fixture.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/unprivileged_user.h"

namespace {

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

// What a game holds while it saves: the write lock on the file, through a descriptor open
// for writing.
std::function<void()> HoldTheWriteLock(const QString& path) {
    auto file = std::make_shared<QFile>(path);
    EXPECT_TRUE(file->open(QIODevice::ReadWrite));
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    EXPECT_EQ(fcntl(file->handle(), F_OFD_SETLK, &lock), 0);
    return [file] { file->close(); };
}

// Another game, in this process or another, holds the lock while this one saves.
struct HeldLockCase {
    const char* what;
    QFile::Permissions directory;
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
    std::function<void()> release = HoldTheWriteLock(Path());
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

INSTANTIATE_TEST_SUITE_P(Locks, HeldLockTest,
                         testing::Values(HeldLockCase{"beside a lock file", kDirReadWrite},
                                         HeldLockCase{"where its directory takes no lock file",
                                                      kDirReadOnly}));

// Tells, once, that a save was refused the write lock and so has begun to wait for it.
class RefusedTheLock : public SystemFileCalls {
  public:
    int Fcntl(int fd, int command, struct flock* lock) override {
        const int result = SystemFileCalls::Fcntl(fd, command, lock);
        const int error = errno;
        if (command == F_OFD_SETLK && lock->l_type == F_WRLCK && result != 0 &&
            !told_.exchange(true))
            refused_.set_value();
        errno = error;
        return result;
    }
    // Whether the save was refused within ten seconds.
    bool WaitForRefusal() {
        return refused_.get_future().wait_for(std::chrono::seconds(10)) ==
               std::future_status::ready;
    }

  private:
    std::promise<void> refused_;
    std::atomic<bool> told_{false};
};

// The other game replaces the file while this one waits for the lock: the save must read
// the new file, not the one it would have opened before waiting.
TEST_F(RankingFileTest, SaveThatWaitedForTheLockBuildsOnTheNewFile) {
    WriteBytes(Path(), EmptyPlaces());
    std::function<void()> releaseOtherGame = HoldTheWriteLock(Path());
    RefusedTheLock calls;
    RankingFile file(Path(), &calls);
    Load(file);
    std::thread saving([&] { Save(file, [](RankingTable& now) { now.rankTimes[1] = 2; }); });
    EXPECT_TRUE(calls.WaitForRefusal()) << "the save never waited for the lock";
    QSaveFile replacement(Path());
    ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
    replacement.write(Record("other", 1) + EmptyPlaces(74));
    ASSERT_TRUE(replacement.commit());
    releaseOtherGame();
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

// Some network shares have no flock at all: the write lock on the file is enough.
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
