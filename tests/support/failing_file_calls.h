// The system's file calls, any of which a test makes fail with an error of its choice the
// n-th time it is made, and a step of the test's own just before an opening: to plant
// something in the moment between a look at a name and its opening.
#pragma once

#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "files/file_calls.h"

class FailingFileCalls : public SystemFileCalls {
  public:
    // The `nth` call (1-based) of this name fails with `error`; with nth 0, every one. A
    // failing Pwrite with error 0 writes nothing, as a full disk's short write.
    void Fail(std::string call, int error, int nth = 1) {
        failures_[std::move(call)] = {error, nth};
    }
    // How many calls of this name were made.
    int Count(const std::string& call) const {
        const auto found = counts_.find(call);
        return found == counts_.end() ? 0 : found->second;
    }

    std::function<void(const char* path, int flags)> beforeOpen;

    int Open(const char* path, int flags, mode_t mode) override {
        if (beforeOpen)
            beforeOpen(path, flags);
        return Fails("Open") ? -1 : SystemFileCalls::Open(path, flags, mode);
    }
    int Close(int fd) override {
        if (Fails("Close")) {
            SystemFileCalls::Close(fd);  // the descriptor is gone all the same
            return -1;
        }
        return SystemFileCalls::Close(fd);
    }
    int Fstat(int fd, struct stat* status) override {
        return Fails("Fstat") ? -1 : SystemFileCalls::Fstat(fd, status);
    }
    int Lstat(const char* path, struct stat* status) override {
        return Fails("Lstat") ? -1 : SystemFileCalls::Lstat(path, status);
    }
    int Stat(const char* path, struct stat* status) override {
        return Fails("Stat") ? -1 : SystemFileCalls::Stat(path, status);
    }
    int Flock(int fd, int operation) override {
        return Fails("Flock") ? -1 : SystemFileCalls::Flock(fd, operation);
    }
    int Fcntl(int fd, int command, struct flock* lock) override {
        return Fails("Fcntl") ? -1 : SystemFileCalls::Fcntl(fd, command, lock);
    }
    int SetStatusFlags(int fd, int flags) override {
        return Fails("SetStatusFlags") ? -1 : SystemFileCalls::SetStatusFlags(fd, flags);
    }
    ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) override {
        return Fails("Pread") ? -1 : SystemFileCalls::Pread(fd, buffer, count, offset);
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override {
        if (Fails("Pwrite"))
            return errno == 0 ? 0 : -1;
        return SystemFileCalls::Pwrite(fd, buffer, count, offset);
    }
    int Ftruncate(int fd, off_t length) override {
        return Fails("Ftruncate") ? -1 : SystemFileCalls::Ftruncate(fd, length);
    }
    int Fallocate(int fd, int mode, off_t offset, off_t length) override {
        return Fails("Fallocate") ? -1 : SystemFileCalls::Fallocate(fd, mode, offset, length);
    }
    int Fdatasync(int fd) override {
        return Fails("Fdatasync") ? -1 : SystemFileCalls::Fdatasync(fd);
    }
    int Fchown(int fd, uid_t owner, gid_t group) override {
        return Fails("Fchown") ? -1 : SystemFileCalls::Fchown(fd, owner, group);
    }
    int Fchmod(int fd, mode_t mode) override {
        return Fails("Fchmod") ? -1 : SystemFileCalls::Fchmod(fd, mode);
    }
    ssize_t Flistxattr(int fd, char* list, std::size_t size) override {
        return Fails("Flistxattr") ? -1 : SystemFileCalls::Flistxattr(fd, list, size);
    }
    ssize_t Getxattr(const char* path, const char* name, void* value, std::size_t size) override {
        return Fails("Getxattr") ? -1 : SystemFileCalls::Getxattr(path, name, value, size);
    }
    int Rename(const char* from, const char* to) override {
        return Fails("Rename") ? -1 : SystemFileCalls::Rename(from, to);
    }
    int RenameNoReplace(const char* from, const char* to) override {
        return Fails("RenameNoReplace") ? -1 : SystemFileCalls::RenameNoReplace(from, to);
    }
    int Unlink(const char* path) override {
        return Fails("Unlink") ? -1 : SystemFileCalls::Unlink(path);
    }

  private:
    struct Failure {
        int error;
        int nth;
    };

    // Counts the call; true, with errno set, when it is to fail.
    bool Fails(const char* call) {
        const int n = ++counts_[call];
        const auto found = failures_.find(call);
        if (found == failures_.end() || (found->second.nth != 0 && found->second.nth != n))
            return false;
        errno = found->second.error;
        return true;
    }

    std::map<std::string, Failure> failures_;
    std::map<std::string, int> counts_;
};
