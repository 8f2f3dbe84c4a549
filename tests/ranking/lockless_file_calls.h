// The file calls of a filesystem that refuses flock, or record locks as well, with the
// errors some network filesystems give (ENOLCK, EOPNOTSUPP); counted and killable as the
// system's own.
#pragma once

#include <cerrno>

#include "tests/ranking/killing_file_calls.h"

class LocklessFileCalls : public KillingFileCalls {
  public:
    int flockError = 0;       // 0: flock works
    int recordLockError = 0;  // 0: record locks work

    int Flock(int fd, int operation) override {
        if (flockError == 0)
            return KillingFileCalls::Flock(fd, operation);
        errno = flockError;
        return -1;
    }
    int Fcntl(int fd, int command, struct flock* lock) override {
        if (recordLockError == 0)
            return KillingFileCalls::Fcntl(fd, command, lock);
        errno = recordLockError;
        return -1;
    }
};
