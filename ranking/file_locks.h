// The locks a save of "moji.rnk" takes besides flock: the write lock on a whole file, an
// open-file-description lock that only a descriptor opened for writing can take, which
// network filesystems carry and the system drops when the last descriptor of that opening
// closes; and the lock file "moji.rnk.lock" beside the ranking, what older copies of the game
// wait on and the lock itself where the ranking takes no write lock, held by flock on it or,
// where the filesystem has no flock, by having made it.
#pragma once

#include <QByteArray>

#include <sys/stat.h>

#include <chrono>
#include <optional>

#include "files/file_calls.h"

enum class RecordLock {
    Held,          // by this opening
    HeldByWriter,  // another opening holds a write lock
    HeldByReader,  // only read locks stand in the way, which no game takes
    Unsupported,   // the filesystem takes no record locks
    Failed,        // any other error, in errno
};

// One try for the write lock on all of the file open for writing as `fd`, without waiting.
RecordLock TryWriteLock(FileCalls& calls, int fd);

// The kind of the lock (F_WRLCK, F_RDLCK) that another opening holds and that would stop a
// write lock on the file of `fd`, which may be open for reading only; F_UNLCK when there is
// none, nothing when the filesystem cannot tell.
std::optional<short> ConflictingLock(FileCalls& calls, int fd);

// Whether the filesystem's answer `error` means that it takes no locks of this kind.
bool LocksUnsupported(int error);

class LockFile {
  public:
    enum class Try { Held, Busy, Unavailable };

    LockFile(FileCalls& calls, QByteArray path);
    ~LockFile() { Release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // One try, without waiting. A lock file held by flock is free once the game that held it
    // is gone, whoever left it. Where flock does not work, one that stays as it is for
    // `staleAfter` of this game's tries was left by a game that died, and is taken over.
    // Unavailable where none can be made or opened, or something else stands at its name.
    Try TryTake(std::chrono::milliseconds staleAfter);
    bool IsHeld() const { return file_.IsOpen(); }
    // Removes the lock file unless another game has put its own in its place, and lets it go.
    void Release();

  private:
    Try TakeOpened(FileHandle file, const struct stat& opened, bool made,
                   std::chrono::milliseconds staleAfter);
    bool StillAtItsName(const struct stat& status);
    Try TakeOverWhenStale(const struct stat& other, std::chrono::milliseconds staleAfter);

    FileCalls& calls_;
    QByteArray path_;
    FileHandle file_;
    struct stat status_ {};
    // Another game's lock file that flock cannot tell about, and since when it is as it is.
    struct stat watched_ {};
    std::chrono::steady_clock::time_point watchedSince_;
};
