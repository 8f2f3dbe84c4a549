// The lock that lets one game at a time rewrite "moji.rnk" when several share it (two windows,
// or a class on a shared folder), and the lock file beside it for games that look for that.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include "ranking/file_calls.h"
#include "ranking/save_outcome.h"

class RankingLock {
  public:
    // Waits a short, bounded time for the lock on the ranking at `rankingPath` and opens
    // the file under it, for reading and writing; a file another game put in its place
    // meanwhile is the one locked. A lock file that no live game holds is taken over,
    // whoever left it; where none can be made or opened the game goes without.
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
    // Whether the lock file is held too, so that no game of any kind is saving.
    bool HoldsLockFile() const { return hint_.IsOpen(); }

  private:
    void TakeLockFile();
    void LockRanking();
    bool WaitFor(int fd);

    FileCalls& calls_;
    QByteArray rankingPath_;
    QByteArray lockPath_;
    qint64 deadline_ = 0;  // milliseconds since the epoch
    FileHandle hint_;
    struct stat hintStatus_ {};
    FileHandle ranking_;
    struct stat status_ {};
    SaveOutcome refusal_ = SaveOutcome::Saved;
};
