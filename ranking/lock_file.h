// The lock file "moji.rnk.lock" beside the ranking: what older copies of the game wait on, and
// the lock itself where the ranking takes no write lock. Held by flock on it, or, where the
// filesystem has no flock, by having made it.
#pragma once

#include <QByteArray>

#include <sys/stat.h>

#include <chrono>

#include "ranking/file_calls.h"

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
