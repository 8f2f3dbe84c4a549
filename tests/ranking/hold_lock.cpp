// Holds locks on files as someone other than a saving game would, for the tests of a reader
// or a live save beside a player's save:
//   ranking_hold_lock KIND PATH [KIND PATH ...]
// KIND is flock-ex or flock-sh (flock on the file opened for reading), record-read (an
// open-file-description read lock on it), posix-read (a process's read lock on it) or
// record-write (a write lock, opened for writing). A missing PATH is made, empty. Prints
// "held" once every lock is held and keeps them until its input ends; exits with 1 when a
// lock cannot be had.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

bool Lock(const char* kind, int fd) {
    if (std::strcmp(kind, "flock-ex") == 0)
        return flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (std::strcmp(kind, "flock-sh") == 0)
        return flock(fd, LOCK_SH | LOCK_NB) == 0;
    struct flock lock {};
    lock.l_whence = SEEK_SET;
    lock.l_type = std::strcmp(kind, "record-write") == 0 ? F_WRLCK : F_RDLCK;
    const int command = std::strcmp(kind, "posix-read") == 0 ? F_SETLK : F_OFD_SETLK;
    return fcntl(fd, command, &lock) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const bool writes = std::strcmp(argv[i], "record-write") == 0;
        const int fd = open(argv[i + 1], (writes ? O_RDWR : O_RDONLY) | O_CREAT, 0644);
        if (fd < 0 || !Lock(argv[i], fd)) {
            std::perror(argv[i + 1]);
            return 1;
        }
    }
    std::printf("held\n");
    std::fflush(stdout);
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
}
