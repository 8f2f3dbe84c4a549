#include "ranking/lock_file.h"

#include <sys/file.h>

#include <cerrno>
#include <utility>

#include "ranking/ranking_open.h"
#include "ranking/record_lock.h"

namespace {

// Unchanged, also where a new file took the number of a removed one.
bool Unchanged(const struct stat& a, const struct stat& b) {
    return SameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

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
