#include "ranking/ranking_lock.h"

#include <QDeadlineTimer>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/file.h>

#include <cerrno>
#endif

namespace {

// A save holds the lock for a few milliseconds; a game that cannot have it within this
// time skips its save rather than overwrite another's.
constexpr int kWaitMilliseconds = 2000;
// A lock older than this was left by a game that stopped in the middle of a save on
// another computer (one on this computer is recognised as stale at once).
constexpr int kStaleMilliseconds = 5000;
constexpr int kRetryMilliseconds = 10;

}  // namespace

RankingLock::RankingLock(const QString& rankingPath)
    : lockFile_(rankingPath + QStringLiteral(".lock")), rankingFile_(rankingPath) {
    lockFile_.setStaleLockTime(kStaleMilliseconds);
    held_ = lockFile_.tryLock(kWaitMilliseconds);
    if (!held_ && lockFile_.error() == QLockFile::PermissionError)
        held_ = LockTheFileItself();
}

// Closing the file releases its lock.
RankingLock::~RankingLock() = default;

// Every game that finds the directory closed to a lock file locks the file itself, and
// writes the records over it rather than replace it, so all of them lock the same file.
bool RankingLock::LockTheFileItself() {
#ifdef Q_OS_UNIX
    if (!rankingFile_.open(QIODevice::ReadOnly))
        return false;
    QDeadlineTimer deadline(kWaitMilliseconds);
    while (flock(rankingFile_.handle(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
            rankingFile_.close();
            return false;
        }
        QThread::msleep(kRetryMilliseconds);
    }
    return true;
#else
    return false;
#endif
}
