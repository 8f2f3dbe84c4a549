// The lock that lets one game at a time rewrite "moji.rnk" when several share it (two
// windows on one desktop, or a copy on a shared folder): a lock file beside the ranking.
#pragma once

#include <QFile>
#include <QLockFile>
#include <QString>

class RankingLock {
  public:
    // Waits a short, bounded time for the lock on the ranking at `rankingPath`. A lock left
    // by a process that has ended, or one older than any save takes, is taken over. Where
    // the directory takes no new file (shared scores beside an installed program), the
    // ranking file itself is locked instead. Read the file only once the lock is held: a
    // game that saved meanwhile may have put a new file in its place.
    explicit RankingLock(const QString& rankingPath);
    ~RankingLock();
    RankingLock(const RankingLock&) = delete;
    RankingLock& operator=(const RankingLock&) = delete;

    bool IsHeld() const { return held_; }

  private:
    bool LockTheFileItself();

    QLockFile lockFile_;
    QFile rankingFile_;  // open only while it is the lock
    bool held_ = false;
};
