#include "files/open_file.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

namespace {

// O_NONBLOCK keeps the open itself from waiting on a pipe, a device or a lease, and is taken
// off again once the file is known to be a regular one.
constexpr int kSafeFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

}  // namespace

FileHandle OpenRegularFile(FileCalls& calls, const QByteArray& path, int flags, mode_t mode,
                           struct stat& status) {
    FileHandle file(calls, calls.Open(path.constData(), flags | kSafeFlags, mode));
    if (!file.IsOpen())
        return file;
    if (calls.Fstat(file.Fd(), &status) != 0) {
        file.Reset();
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.Reset();
        errno = ENXIO;
        return file;
    }
    if (calls.SetStatusFlags(file.Fd(), flags & (O_APPEND | O_DIRECT)) != 0)
        file.Reset();
    return file;
}

OpenedFile OpenLookedAt(FileCalls& calls, const QByteArray& path, int flags,
                        const NameLook& looked) {
    OpenedFile opened;
    opened.file = OpenRegularFile(calls, path, flags & ~(O_CREAT | O_EXCL), 0, opened.status);
    if (!opened.file.IsOpen()) {
        opened.error = errno;
        if (opened.error == ELOOP)
            opened.outcome = OpenedFile::Outcome::Link;
        else if (opened.error == ENXIO || opened.error == EISDIR)
            opened.outcome = OpenedFile::Outcome::NotAFile;
        return opened;
    }
    if (!SameFile(opened.status, looked.status)) {
        opened.file.Reset();
        opened.outcome = OpenedFile::Outcome::NotTheFileLookedAt;
        return opened;
    }
    opened.outcome = OpenedFile::Outcome::Opened;
    return opened;
}
