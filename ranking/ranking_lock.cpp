#include "ranking/ranking_lock.h"

#include <QDateTime>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "ranking/ranking_open.h"

namespace {

// A save holds the lock for a few milliseconds; a game that cannot have it within this
// time gives its save up rather than overwrite another's.
constexpr int kWaitMilliseconds = 2000;
constexpr int kLongestRetryMilliseconds = 10;

qint64 Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

bool LocksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

RankingLock::RankingLock(FileCalls& calls, const QString& rankingPath)
    : calls_(calls),
      rankingPath_(QFile::encodeName(rankingPath)),
      lockPath_(rankingPath_ + ".lock"),
      deadline_(Now() + kWaitMilliseconds) {
    TakeLockFile();
    if (refusal_ == SaveOutcome::Saved)
        LockRanking();
}

// A lock file this game holds goes, unless another game has put its own there meanwhile;
// closing the files releases their locks.
RankingLock::~RankingLock() {
    ranking_.Reset();
    struct stat now {};
    if (hint_.IsOpen() && calls_.Lstat(lockPath_.constData(), &now) == 0 &&
        SameFile(now, hintStatus_))
        calls_.Unlink(lockPath_.constData());
}

// Waits until this game holds flock on `fd`, or the time is up.
bool RankingLock::WaitFor(int fd) {
    int pause = 1;
    while (calls_.Flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || Now() >= deadline_)
            return false;
        QThread::msleep(static_cast<unsigned long>(pause));
        pause = std::min(2 * pause, kLongestRetryMilliseconds);
    }
    return true;
}

// The lock file is held by the flock on it, not by its being there: one left by a game
// that died (of any user, and however old) is free at once, as the system dropped its lock
// with it. Where it cannot be made or opened, or is no regular file, the game goes on
// without it; where the filesystem has no flock, it is held only when this game made it.
void RankingLock::TakeLockFile() {
    for (;;) {
        FileHandle hint =
            OpenRegularFile(calls_, lockPath_, O_RDWR | O_CREAT | O_EXCL, 0666, hintStatus_);
        const bool made = hint.IsOpen();
        if (!made && errno == EEXIST)
            hint = OpenRegularFile(calls_, lockPath_, O_RDWR, 0, hintStatus_);
        if (!hint.IsOpen() && errno == EACCES)  // another player's lock file
            hint = OpenRegularFile(calls_, lockPath_, O_RDONLY, 0, hintStatus_);
        if (!hint.IsOpen())
            return;
        if (!WaitFor(hint.Fd())) {
            if (errno == EWOULDBLOCK) {
                // A live game holds it: one of a kind that only looks at the lock file may
                // be in the middle of a save.
                refusal_ = SaveOutcome::Busy;
            } else if (made && LocksUnsupported(errno)) {
                hint_ = std::move(hint);
            }
            return;
        }
        // A game that released it may have removed it while this one waited.
        struct stat now {};
        if (calls_.Lstat(lockPath_.constData(), &now) == 0 && SameFile(now, hintStatus_)) {
            hint_ = std::move(hint);
            return;
        }
        if (Now() >= deadline_)
            return;
    }
}

// The file is opened only under the lock file, and checked once locked: a game that
// replaced it meanwhile has put a new file in its place, which is then locked instead. The
// file as it stands under the lock (its size, after a game wrote over it meanwhile) is what
// the save works from.
void RankingLock::LockRanking() {
    for (;;) {
        FileHandle ranking = OpenRegularFile(calls_, rankingPath_, O_RDWR, 0, status_);
        if (!ranking.IsOpen()) {
            refusal_ = OutcomeOfWriteError(errno);
            return;
        }
        if (!WaitFor(ranking.Fd())) {
            if (errno == EWOULDBLOCK) {
                refusal_ = SaveOutcome::Busy;
                return;
            }
            // A filesystem without flock (some network shares): the save goes on unlocked
            // rather than never, as a game alone on it would.
            if (!LocksUnsupported(errno)) {
                refusal_ = OutcomeOfWriteError(errno);
                return;
            }
        }
        struct stat now {};
        if (calls_.Lstat(rankingPath_.constData(), &now) == 0 && SameFile(now, status_)) {
            status_ = now;
            ranking_ = std::move(ranking);
            return;
        }
        if (Now() >= deadline_) {
            refusal_ = SaveOutcome::Busy;
            return;
        }
    }
}
