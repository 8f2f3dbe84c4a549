// The lock that lets one game at a time rewrite "moji.rnk" when several share it (two windows,
// or a class on a shared folder), taken so that older copies of the game wait for it as well.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <chrono>

#include "files/file_calls.h"
#include "ranking/file_locks.h"
#include "ranking/save_outcome.h"

// Waiting for a lock that another game holds for a moment: tried again after ever longer
// pauses, up to a time measured on the steady clock, which a change of the date never moves.
class Retrying {
  public:
    explicit Retrying(std::chrono::milliseconds limit);

    bool Expired() const;
    // Sleeps before the next try; false, at once, when the time is up.
    bool PauseBeforeNextTry();

  private:
    std::chrono::steady_clock::time_point end_;
    std::chrono::milliseconds pause_{1};
};

class RankingLock {
  public:
    // Waits a short, bounded time for the lock on the ranking at `rankingPath` and opens the
    // file under it, for reading and writing; a file another game put in its place meanwhile
    // is the one locked.
    //
    // What decides is the ranking's write lock, which only a player who may write the file can
    // take. The locks that older copies take (flock on the file and on the lock file beside
    // it), which a player who may only read the file can hold as well, are taken too but
    // waited on only as long as an older copy's save lasts. Where no write lock can be had
    // (the filesystem takes none, or someone holds a read lock on the file) the lock file
    // decides, and where none can be made or opened flock on the file; where nothing of that
    // works either, the game saves unlocked, as a game alone there would.
    RankingLock(FileCalls& calls, const QString& rankingPath);
    ~RankingLock();
    RankingLock(const RankingLock&) = delete;
    RankingLock& operator=(const RankingLock&) = delete;

    bool IsHeld() const { return ranking_.IsOpen(); }
    // Why the lock is not held.
    SaveOutcome Refusal() const { return refusal_; }
    // The locked ranking file and its status when it was locked.
    int Fd() const { return ranking_.Fd(); }
    const struct stat& Status() const { return status_; }
    // Whether a lock that decides is held, so that no other game of this kind is saving.
    bool ShutsOutOthers() const { return shutsOutOthers_; }

  private:
    bool LockOnce();
    bool TakeTheOtherLocks(int fd, RecordLock record);
    bool StillInPlace(struct stat& status);
    RecordLock WaitForWriteLock(int fd);
    LockFile::Try TakeLockFile(Retrying& limit, std::chrono::milliseconds staleAfter);
    int TakeFlock(int fd, Retrying& limit);

    FileCalls& calls_;
    QByteArray rankingPath_;
    Retrying deadline_;
    LockFile lockFile_;
    FileHandle ranking_;
    struct stat status_ {};
    bool shutsOutOthers_ = false;
    SaveOutcome refusal_ = SaveOutcome::Saved;
};
