// The lock that lets one game at a time rewrite "moji.rnk" when several share it (two
// windows on one desktop, or a copy on a shared folder): a lock file beside the ranking.
#pragma once

#include <QLockFile>

class QFile;

class RankingLock {
  public:
    // Waits a short, bounded time for the lock on the open ranking `file`. A lock left by a
    // process that has ended, or one older than any save takes, is taken over. Where the
    // directory takes no new file (shared scores beside an installed program), the ranking
    // file itself is locked instead.
    explicit RankingLock(QFile& file);
    ~RankingLock();
    RankingLock(const RankingLock&) = delete;
    RankingLock& operator=(const RankingLock&) = delete;

    bool IsHeld() const { return held_; }

  private:
    bool LockTheFileItself(QFile& file);

    QLockFile lockFile_;
    int lockedHandle_ = -1;
    bool held_ = false;
};
