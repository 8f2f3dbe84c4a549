#include "ranking/ranking_lock.h"

#include <QFile>

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "files/name_look.h"
#include "files/open_file.h"

namespace {

using std::chrono::milliseconds;

// A save holds the lock for a few milliseconds; a game that cannot have it within this
// time gives its save up rather than overwrite another's.
constexpr milliseconds kWait{2000};
// An older copy holds its locks only while it saves. One held longer while this game holds
// the write lock is no save but a reader's, or a game's that died without flock to tell.
constexpr milliseconds kOlderSave{200};
// A lock file that flock cannot tell about and that stays this long is a dead game's; beside
// the write lock, within the time an older copy's save is waited on.
constexpr milliseconds kStale{1000};
constexpr milliseconds kStaleBesideTheWriteLock{100};
// Short enough that a save waiting behind another follows it almost at once.
constexpr milliseconds kLongestPause{10};

}  // namespace

Retrying::Retrying(milliseconds limit) : end_(std::chrono::steady_clock::now() + limit) {}

bool Retrying::Expired() const {
    return std::chrono::steady_clock::now() >= end_;
}

bool Retrying::PauseBeforeNextTry() {
    const auto now = std::chrono::steady_clock::now();
    if (now >= end_)
        return false;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause_, end_ - now));
    pause_ = std::min(2 * pause_, kLongestPause);
    return true;
}

RankingLock::RankingLock(FileCalls& calls, const QString& rankingPath)
    : calls_(calls),
      rankingPath_(QFile::encodeName(rankingPath)),
      deadline_(kWait),
      lockFile_(calls, rankingPath_ + ".lock") {
    while (!LockOnce()) {
        if (deadline_.Expired()) {
            refusal_ = SaveOutcome::Busy;
            return;
        }
    }
}

// The lock file first, so that a game waiting for the write lock finds it gone.
RankingLock::~RankingLock() {
    lockFile_.Release();
    ranking_.Reset();
}

// The file is checked once locked: a game that replaced it meanwhile has put a new file in
// its place, which is then locked instead (false). The file as it stands under the lock (its
// size, after a game wrote over it meanwhile) is what the save works from.
bool RankingLock::LockOnce() {
    struct stat opened {};
    FileHandle ranking = OpenRegularFile(calls_, rankingPath_, O_RDWR, 0, opened);
    if (!ranking.IsOpen()) {
        refusal_ = OutcomeOfWriteError(errno);
        return true;
    }
    const RecordLock record = WaitForWriteLock(ranking.Fd());
    if (record == RecordLock::HeldByWriter || record == RecordLock::Failed) {
        refusal_ = record == RecordLock::Failed ? OutcomeOfWriteError(errno) : SaveOutcome::Busy;
        return true;
    }
    // Nothing more is taken for a file that is gone: the game that holds the new one may be
    // waiting for the lock file.
    if (!StillInPlace(opened))
        return false;
    if (!TakeTheOtherLocks(ranking.Fd(), record)) {
        refusal_ = SaveOutcome::Busy;
        return true;
    }
    if (!StillInPlace(opened)) {  // replaced by an older copy
        lockFile_.Release();
        return false;
    }
    status_ = opened;
    ranking_ = std::move(ranking);
    return true;
}

// What a reader could hold too is waited on only as long as an older copy's save lasts,
// unless no write lock can be had and it decides. False when no lock that decides is had
// while some lock works.
bool RankingLock::TakeTheOtherLocks(int fd, RecordLock record) {
    const bool decisive = record == RecordLock::Held;
    Retrying olderSave(kOlderSave);
    const LockFile::Try lockFile = TakeLockFile(decisive ? olderSave : deadline_,
                                                decisive ? kStaleBesideTheWriteLock : kStale);
    const bool flockDecides = !decisive && lockFile == LockFile::Try::Unavailable;
    const int flockError = TakeFlock(fd, flockDecides ? deadline_ : olderSave);
    shutsOutOthers_ =
        decisive || lockFile == LockFile::Try::Held || (flockDecides && flockError == 0);
    const bool nothingWorks =
        record == RecordLock::Unsupported && flockDecides && LocksUnsupported(flockError);
    return shutsOutOthers_ || nothingWorks;
}

// Still the file at the ranking's name; `status` then takes its size as it is now.
bool RankingLock::StillInPlace(struct stat& status) {
    struct stat now {};
    if (calls_.Lstat(rankingPath_.constData(), &now) != 0 || !SameFile(now, status))
        return false;
    status = now;
    return true;
}

// Only another writer's lock is waited on: a read lock, which no game takes, is a reader's.
RecordLock RankingLock::WaitForWriteLock(int fd) {
    for (;;) {
        const RecordLock record = TryWriteLock(calls_, fd);
        if (record != RecordLock::HeldByWriter || !deadline_.PauseBeforeNextTry())
            return record;
    }
}

LockFile::Try RankingLock::TakeLockFile(Retrying& limit, milliseconds staleAfter) {
    for (;;) {
        const LockFile::Try result = lockFile_.TryTake(staleAfter);
        if (result != LockFile::Try::Busy || !limit.PauseBeforeNextTry())
            return result;
    }
}

// Older copies write only under flock on the file. 0 when it is held, else the error.
int RankingLock::TakeFlock(int fd, Retrying& limit) {
    for (;;) {
        if (calls_.Flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        const int error = errno;
        if (error != EWOULDBLOCK || !limit.PauseBeforeNextTry())
            return error;
    }
}
