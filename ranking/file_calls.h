// The system calls a save of "moji.rnk" makes, each a virtual function, so that a test can
// stop a save at any one of them as a killed game would; and a handle closing through them.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

class QByteArray;

class FileCalls {
  public:
    virtual ~FileCalls() = default;

    // As the calls of the same names; -1 and errno on failure.
    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual int Close(int fd) = 0;
    virtual int Fstat(int fd, struct stat* status) = 0;
    virtual int Lstat(const char* path, struct stat* status) = 0;
    virtual int Flock(int fd, int operation) = 0;
    // fcntl with one of the record-lock commands (F_OFD_SETLK, F_OFD_GETLK, ...).
    virtual int Fcntl(int fd, int command, struct flock* lock) = 0;
    virtual ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) = 0;
    virtual ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) = 0;
    virtual int Ftruncate(int fd, off_t length) = 0;
    virtual int Fdatasync(int fd) = 0;
    virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
    virtual int Fchmod(int fd, mode_t mode) = 0;
    // The size of the file's list of extended attributes (ACLs, security labels).
    virtual ssize_t Flistxattr(int fd, char* list, std::size_t size) = 0;
    // mkostemp with O_CLOEXEC: fills in the six X at the end of `pathTemplate`.
    virtual int MakeTemporary(char* pathTemplate) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;
};

// The calls of the running system.
class SystemFileCalls : public FileCalls {
  public:
    int Open(const char* path, int flags, mode_t mode) override;
    int Close(int fd) override;
    int Fstat(int fd, struct stat* status) override;
    int Lstat(const char* path, struct stat* status) override;
    int Flock(int fd, int operation) override;
    int Fcntl(int fd, int command, struct flock* lock) override;
    ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) override;
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override;
    int Ftruncate(int fd, off_t length) override;
    int Fdatasync(int fd) override;
    int Fchown(int fd, uid_t owner, gid_t group) override;
    int Fchmod(int fd, mode_t mode) override;
    ssize_t Flistxattr(int fd, char* list, std::size_t size) override;
    int MakeTemporary(char* pathTemplate) override;
    int Rename(const char* from, const char* to) override;
    int Unlink(const char* path) override;
};

// An open file descriptor, closed through the calls when the handle goes.
class FileHandle {
  public:
    FileHandle() = default;
    FileHandle(FileCalls& calls, int fd) : calls_(&calls), fd_(fd) {}
    ~FileHandle() { Reset(); }
    FileHandle(FileHandle&& other) noexcept : calls_(other.calls_), fd_(other.fd_) {
        other.fd_ = -1;
    }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int Fd() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset();

  private:
    FileCalls* calls_ = nullptr;
    int fd_ = -1;
};

// Writes all of `bytes` at `offset` of `fd`, in as many writes as it takes; false with errno
// set when a write fails or makes no progress (ENOSPC then).
bool WriteAll(FileCalls& calls, int fd, const QByteArray& bytes, off_t offset = 0);
