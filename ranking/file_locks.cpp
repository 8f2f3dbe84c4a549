#include "ranking/file_locks.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

#include "files/name_look.h"
#include "files/open_file.h"

namespace {

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end, however long the file grows
    return lock;
}

// Unchanged, also where a new file took the number of a removed one.
bool Unchanged(const struct stat& a, const struct stat& b) {
    return SameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

bool LocksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

RecordLock TryWriteLock(FileCalls& calls, int fd) {
    struct flock lock = WholeFile(F_WRLCK);
    if (calls.Fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return RecordLock::Held;
    if (errno != EAGAIN && errno != EACCES)
        return LocksUnsupported(errno) ? RecordLock::Unsupported : RecordLock::Failed;
    // A lock released in between counts as a writer's: the next try will tell.
    const std::optional<short> other = ConflictingLock(calls, fd);
    return other == F_RDLCK ? RecordLock::HeldByReader : RecordLock::HeldByWriter;
}

std::optional<short> ConflictingLock(FileCalls& calls, int fd) {
    struct flock lock = WholeFile(F_WRLCK);
    if (calls.Fcntl(fd, F_OFD_GETLK, &lock) != 0)
        return std::nullopt;
    return lock.l_type;
}

LockFile::LockFile(FileCalls& calls, QByteArray path) : calls_(calls), path_(std::move(path)) {}

LockFile::Try LockFile::TryTake(std::chrono::milliseconds staleAfter) {
    if (IsHeld())
        return Try::Held;
    struct stat opened {};
    FileHandle file = OpenRegularFile(calls_, path_, O_RDWR | O_CREAT | O_EXCL, 0666, opened);
    const bool made = file.IsOpen();
    if (!made) {
        if (errno != EEXIST)  // none there, and none can be made
            return Try::Unavailable;
        file = OpenRegularFile(calls_, path_, O_RDWR, 0, opened);
        if (!file.IsOpen() && errno == EACCES)  // another player's lock file
            file = OpenRegularFile(calls_, path_, O_RDONLY, 0, opened);
        if (!file.IsOpen())
            return errno == ENOENT ? Try::Busy : Try::Unavailable;  // ENOENT: just removed
    }
    return TakeOpened(std::move(file), opened, made, staleAfter);
}

LockFile::Try LockFile::TakeOpened(FileHandle file, const struct stat& opened, bool made,
                                   std::chrono::milliseconds staleAfter) {
    if (calls_.Flock(file.Fd(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Try::Busy;
        if (!LocksUnsupported(errno))
            return Try::Unavailable;
        if (!made)
            return TakeOverWhenStale(opened, staleAfter);
    } else if (!StillAtItsName(opened)) {
        return Try::Busy;  // removed by the game that held it while this one took it
    }
    file_ = std::move(file);
    status_ = opened;
    return Try::Held;
}

bool LockFile::StillAtItsName(const struct stat& status) {
    struct stat now {};
    return calls_.Lstat(path_.constData(), &now) == 0 && SameFile(now, status);
}

// The game that made it removes it when its save is done, within milliseconds.
LockFile::Try LockFile::TakeOverWhenStale(const struct stat& other,
                                          std::chrono::milliseconds staleAfter) {
    const auto now = std::chrono::steady_clock::now();
    if (!Unchanged(other, watched_)) {
        watched_ = other;
        watchedSince_ = now;
        return Try::Busy;
    }
    if (now - watchedSince_ < staleAfter)
        return Try::Busy;
    if (StillAtItsName(other) && calls_.Unlink(path_.constData()) != 0 && errno != ENOENT)
        return Try::Unavailable;  // another player's in a sticky folder: it cannot decide
    watched_ = {};
    return Try::Busy;
}

void LockFile::Release() {
    if (IsHeld() && StillAtItsName(status_))
        calls_.Unlink(path_.constData());
    file_.Reset();
}
