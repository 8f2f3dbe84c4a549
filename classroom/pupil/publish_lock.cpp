/*
 * Takes a write lock on a file beside the record, trying again at short intervals until it is had
 * or the wait is over. The descriptor moves into `file_` on success, and the lock lasts as long as
 * that stays open.
 */
#include "classroom/pupil/publish_lock.h"

#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_names.h"
#include "files/open_file.h"

namespace {

constexpr mode_t kLockMode = 0600;
constexpr std::chrono::milliseconds kBetweenTries{20};

// EINVAL is among these because a kernel that does not know F_OFD_SETLK answers with it.
bool Unsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

}  // namespace

QString PublishLockPath(const QString& recordPath) {
    return recordPath + QStringLiteral(".publishing");
}

PublishLock::Taken PublishLock::Take(const QString& recordPath, std::chrono::milliseconds wait) {
    struct stat status {};
    FileHandle file = OpenRegularFile(calls_, NativeName(PublishLockPath(recordPath)),
                                      O_RDWR | O_CREAT, kLockMode, status);
    if (!file.IsOpen() || status.st_uid != geteuid())
        return Taken::Failed;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Zeroed, so that start and length 0 cover the whole file, and l_pid is 0 as
        // open-file-description locks require.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (calls_.Fcntl(file.Fd(), F_OFD_SETLK, &lock) == 0 || Unsupported(errno)) {
            file_ = std::move(file);
            return Taken::Held;
        }
        if (errno != EAGAIN && errno != EACCES)
            return Taken::Failed;
        // Looked at after a try, so a `wait` of 0 still tries once.
        if (std::chrono::steady_clock::now() >= deadline)
            return Taken::Busy;
        QThread::msleep(static_cast<unsigned long>(kBetweenTries.count()));
    }
}
