// The system's file calls, counted, with a game killed before one of them: the n-th call,
// or the first of a given name. Without either it only counts.
#pragma once

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "files/file_calls.h"

// Every override passes its own name to Step and then forwards its arguments unchanged to
// SystemFileCalls, whose result it returns as it is. Because Step comes first, a kill leaves the
// files as the earlier calls made them, with the named call not begun. The public fields carry the
// kill point in and the record of calls out, so the kill point has to be set before the call it is
// meant to stop.
class KillingFileCalls : public SystemFileCalls {
  public:
    // Counts calls of all kinds together: with 3, two calls run and the game dies before the
    // third.
    int killBeforeCall = 0;  // 1-based; 0 for none
    // Must match a whole name as given to Step, so "Rename" does not stop a RenameNoReplace. Empty
    // matches none; if both kill points are set, whichever is reached first ends the game.
    std::string killBeforeName;
    // Names in the order called, including calls that then fail. Its size is also the counter, so
    // clearing it starts the count for killBeforeCall again.
    std::vector<std::string> calls;

    int Open(const char* path, int flags, mode_t mode) override {
        Step("Open");
        return SystemFileCalls::Open(path, flags, mode);
    }
    int Close(int fd) override {
        Step("Close");
        return SystemFileCalls::Close(fd);
    }
    int Fstat(int fd, struct stat* status) override {
        Step("Fstat");
        return SystemFileCalls::Fstat(fd, status);
    }
    int Lstat(const char* path, struct stat* status) override {
        Step("Lstat");
        return SystemFileCalls::Lstat(path, status);
    }
    int Stat(const char* path, struct stat* status) override {
        Step("Stat");
        return SystemFileCalls::Stat(path, status);
    }
    int SetStatusFlags(int fd, int flags) override {
        Step("SetStatusFlags");
        return SystemFileCalls::SetStatusFlags(fd, flags);
    }
    int Fcntl(int fd, int command, struct flock* lock) override {
        Step("Fcntl");
        return SystemFileCalls::Fcntl(fd, command, lock);
    }
    int Flock(int fd, int operation) override {
        Step("Flock");
        return SystemFileCalls::Flock(fd, operation);
    }
    ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) override {
        Step("Pread");
        return SystemFileCalls::Pread(fd, buffer, count, offset);
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override {
        Step("Pwrite");
        return SystemFileCalls::Pwrite(fd, buffer, count, offset);
    }
    int Ftruncate(int fd, off_t length) override {
        Step("Ftruncate");
        return SystemFileCalls::Ftruncate(fd, length);
    }
    int Fallocate(int fd, int mode, off_t offset, off_t length) override {
        Step("Fallocate");
        return SystemFileCalls::Fallocate(fd, mode, offset, length);
    }
    int Fdatasync(int fd) override {
        Step("Fdatasync");
        return SystemFileCalls::Fdatasync(fd);
    }
    int Fchown(int fd, uid_t owner, gid_t group) override {
        Step("Fchown");
        return SystemFileCalls::Fchown(fd, owner, group);
    }
    int Fchmod(int fd, mode_t mode) override {
        Step("Fchmod");
        return SystemFileCalls::Fchmod(fd, mode);
    }
    ssize_t Flistxattr(int fd, char* list, std::size_t size) override {
        Step("Flistxattr");
        return SystemFileCalls::Flistxattr(fd, list, size);
    }
    ssize_t Getxattr(const char* path, const char* name, void* value, std::size_t size) override {
        Step("Getxattr");
        return SystemFileCalls::Getxattr(path, name, value, size);
    }
    int Rename(const char* from, const char* to) override {
        Step("Rename");
        return SystemFileCalls::Rename(from, to);
    }
    int RenameNoReplace(const char* from, const char* to) override {
        Step("RenameNoReplace");
        return SystemFileCalls::RenameNoReplace(from, to);
    }
    int Unlink(const char* path) override {
        Step("Unlink");
        return SystemFileCalls::Unlink(path);
    }

  private:
    // SIGKILL cannot be caught: no destructor or clean-up runs, and the list of calls dies with
    // the process.
    void Step(const char* name) {
        // Added before the comparison, so the first call sees a size of 1 and a killBeforeCall of
        // 0 never matches.
        calls.emplace_back(name);
        if (static_cast<int>(calls.size()) == killBeforeCall || killBeforeName == name)
            std::raise(SIGKILL);
    }
};
