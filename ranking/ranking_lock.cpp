#include "ranking/ranking_lock.h"

#include <QDeadlineTimer>
#include <QFile>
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

QString LockFileName(const QFile& file) {
    return file.fileName() + QStringLiteral(".lock");
}

}  // namespace

RankingLock::RankingLock(QFile& file) : lockFile_(LockFileName(file)) {
    lockFile_.setStaleLockTime(kStaleMilliseconds);
    held_ = lockFile_.tryLock(kWaitMilliseconds);
    if (!held_ && lockFile_.error() == QLockFile::PermissionError)
        held_ = LockTheFileItself(file);
}

RankingLock::~RankingLock() {
#ifdef Q_OS_UNIX
    if (lockedHandle_ >= 0)
        flock(lockedHandle_, LOCK_UN);
#endif
}

bool RankingLock::LockTheFileItself(QFile& file) {
#ifdef Q_OS_UNIX
    QDeadlineTimer deadline(kWaitMilliseconds);
    const int handle = file.handle();
    while (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMilliseconds);
    }
    lockedHandle_ = handle;
    return true;
#else
    Q_UNUSED(file);
    return false;
#endif
}
