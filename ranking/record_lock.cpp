#include "ranking/record_lock.h"

#include <cerrno>

namespace {

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end, however long the file grows
    return lock;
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
