/*
 * Passes file operations on to the system, repeating the ones wrapped in Restarted while signals
 * interrupt them, and adds a handle that owns one descriptor and a loop that writes a whole byte
 * array. Failures come back as -1 or false with the reason in errno, so a caller must read errno
 * before a later call changes it. A handle that gives its descriptor up, by closing or by being
 * moved from, holds -1 afterwards, which keeps the same number from being closed twice.
 */
#include "files/file_calls.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Retried on a signal that arrived during the call, as every caller would have to.
template <typename Call>
auto Restarted(Call call) {
    auto result = call();
    // errno counts only beside a result of -1; after a success it may still hold an older EINTR.
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

}  // namespace

int SystemFileCalls::Open(const char* path, int flags, mode_t mode) {
    return Restarted([&] { return ::open(path, flags, mode); });
}

int SystemFileCalls::Close(int fd) {
    return ::close(fd);  // never retried: the descriptor is gone even after EINTR
}

int SystemFileCalls::Fstat(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

int SystemFileCalls::Lstat(const char* path, struct stat* status) {
    return ::lstat(path, status);
}

int SystemFileCalls::Stat(const char* path, struct stat* status) {
    return ::stat(path, status);
}

int SystemFileCalls::Flock(int fd, int operation) {
    // Without LOCK_NB a signal does not end the wait for the lock: the request is simply made
    // again. With it, a lock held elsewhere fails with EWOULDBLOCK, which is not repeated.
    return Restarted([&] { return ::flock(fd, operation); });
}

int SystemFileCalls::Fcntl(int fd, int command, struct flock* lock) {
    return Restarted([&] { return ::fcntl(fd, command, lock); });
}

int SystemFileCalls::SetStatusFlags(int fd, int flags) {
    return Restarted([&] { return ::fcntl(fd, F_SETFL, flags); });
}

ssize_t SystemFileCalls::Pread(int fd, void* buffer, std::size_t count, off_t offset) {
    return Restarted([&] { return ::pread(fd, buffer, count, offset); });
}

ssize_t SystemFileCalls::Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) {
    return Restarted([&] { return ::pwrite(fd, buffer, count, offset); });
}

int SystemFileCalls::Ftruncate(int fd, off_t length) {
    return Restarted([&] { return ::ftruncate(fd, length); });
}

int SystemFileCalls::Fallocate(int fd, int mode, off_t offset, off_t length) {
    return Restarted([&] { return ::fallocate(fd, mode, offset, length); });
}

int SystemFileCalls::Fdatasync(int fd) {
    return Restarted([&] { return ::fdatasync(fd); });
}

int SystemFileCalls::Fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int SystemFileCalls::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

ssize_t SystemFileCalls::Flistxattr(int fd, char* list, std::size_t size) {
    return ::flistxattr(fd, list, size);
}

ssize_t SystemFileCalls::Getxattr(const char* path, const char* name, void* value,
                                  std::size_t size) {
    return ::getxattr(path, name, value, size);
}

int SystemFileCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int SystemFileCalls::RenameNoReplace(const char* from, const char* to) {
    // AT_FDCWD resolves relative names against the current directory, as plain rename does.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int SystemFileCalls::Unlink(const char* path) {
    return ::unlink(path);
}

int SystemFileCalls::Statfs(const char* path, struct statfs* status) {
    return Restarted([&] { return ::statfs(path, status); });
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Moving a handle onto itself must not reach Reset, which would close the descriptor it is to
    // keep.
    if (this != &other) {
        // The old descriptor has to be closed through the old calls_, so this comes before both
        // fields are overwritten.
        Reset();
        calls_ = other.calls_;
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void FileHandle::Reset() {
    // Closing may change errno. Keeping it lets OpenRegularFile drop the handle after a failed
    // Fstat and still hand its caller Fstat's reason.
    const int error = errno;
    Close();
    errno = error;
}

bool FileHandle::Close() {
    // A default-made handle has a null calls_, so an empty one must return before the call below.
    if (fd_ < 0)
        return true;
    const int fd = fd_;
    // Emptied before the call, so that a failed close is reported once and a second Close returns
    // true.
    fd_ = -1;
    return calls_->Close(fd) == 0;
}

bool WriteAll(FileCalls& calls, int fd, const QByteArray& bytes, off_t offset) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A short write goes on where it stopped: of 10 bytes at offset 100, if 4 are taken, the
        // next call writes 6 at 104. An empty array makes no call and succeeds.
        const ssize_t n =
            calls.Pwrite(fd, bytes.constData() + done,
                         static_cast<std::size_t>(bytes.size() - done), offset + done);
        // A write of 0 bytes sets no errno and could repeat forever, so it ends the loop as an
        // error. What was written before a failure stays in the file.
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}
