// What keeps two games of one record from publishing at once, on one computer or on two that
// share the pupil's home: a write lock on a file beside the record, an open-file-description
// lock that the system lets go when the game holding it ends however it ends, and that
// network filesystems carry as they carry SQLite's own locks.
#pragma once

#include <QString>

#include <chrono>

#include "files/file_calls.h"

// `<record>.publishing`, an empty file kept beside the record.
QString PublishLockPath(const QString& recordPath);

class PublishLock {
  public:
    enum class Taken {
        Held,
        Busy,    // another game publishes: it puts this game's ended games into the folder too
        Failed,  // no lock file could be made or opened, or another user's lies at its name
    };

    explicit PublishLock(FileCalls& calls) : calls_(calls) {}
    PublishLock(const PublishLock&) = delete;
    PublishLock& operator=(const PublishLock&) = delete;

    // Tries for `wait` at most. Where the filesystem takes no locks, the lock is held all the
    // same: the record's own write lock is then all that keeps the publishes apart.
    Taken Take(const QString& recordPath, std::chrono::milliseconds wait);
    // Closing the file lets the lock go; the file stays, as another game may be waiting on it.
    void Release() { file_.Reset(); }

  private:
    FileCalls& calls_;
    FileHandle file_;
};
