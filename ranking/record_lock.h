// The write lock on a whole file that only a descriptor opened for writing can take: an
// open-file-description lock, which network filesystems carry and the system drops when the
// last descriptor of that opening closes.
#pragma once

#include <optional>

#include "ranking/file_calls.h"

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
