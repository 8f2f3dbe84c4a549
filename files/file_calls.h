// The system calls the stores make on their files (the ranking, the record, the class
// folder), each a virtual function, so that a test can fail or stop any one of them; and a
// handle closing through them.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/vfs.h>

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
    // stat, which follows a link: for a folder reached through one.
    virtual int Stat(const char* path, struct stat* status) = 0;
    virtual int Flock(int fd, int operation) = 0;
    // fcntl with one of the record-lock commands (F_OFD_SETLK, F_OFD_GETLK, ...).
    virtual int Fcntl(int fd, int command, struct flock* lock) = 0;
    // fcntl with F_SETFL: the file status flags of the open file (O_NONBLOCK, O_APPEND).
    virtual int SetStatusFlags(int fd, int flags) = 0;
    virtual ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) = 0;
    virtual ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) = 0;
    virtual int Ftruncate(int fd, off_t length) = 0;
    // fallocate: space for a part of the file, or with FALLOC_FL_KEEP_SIZE no change at all
    // to its bytes and size.
    virtual int Fallocate(int fd, int mode, off_t offset, off_t length) = 0;
    virtual int Fdatasync(int fd) = 0;
    virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
    virtual int Fchmod(int fd, mode_t mode) = 0;
    // The size of the file's list of extended attributes (ACLs, security labels).
    virtual ssize_t Flistxattr(int fd, char* list, std::size_t size) = 0;
    // The value of one extended attribute of the file at `path`, a link followed.
    virtual ssize_t Getxattr(const char* path, const char* name, void* value, std::size_t size) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    // renameat2 with RENAME_NOREPLACE: fails with EEXIST where `to` is taken.
    virtual int RenameNoReplace(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;
    // statfs: the kind of filesystem `path` lies on, a link followed.
    virtual int Statfs(const char* path, struct statfs* status) = 0;
};

// The calls of the running system.
class SystemFileCalls : public FileCalls {
  public:
    int Open(const char* path, int flags, mode_t mode) override;
    int Close(int fd) override;
    int Fstat(int fd, struct stat* status) override;
    int Lstat(const char* path, struct stat* status) override;
    int Stat(const char* path, struct stat* status) override;
    int Flock(int fd, int operation) override;
    int Fcntl(int fd, int command, struct flock* lock) override;
    int SetStatusFlags(int fd, int flags) override;
    ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) override;
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override;
    int Ftruncate(int fd, off_t length) override;
    int Fallocate(int fd, int mode, off_t offset, off_t length) override;
    int Fdatasync(int fd) override;
    int Fchown(int fd, uid_t owner, gid_t group) override;
    int Fchmod(int fd, mode_t mode) override;
    ssize_t Flistxattr(int fd, char* list, std::size_t size) override;
    ssize_t Getxattr(const char* path, const char* name, void* value, std::size_t size) override;
    int Rename(const char* from, const char* to) override;
    int RenameNoReplace(const char* from, const char* to) override;
    int Unlink(const char* path) override;
    int Statfs(const char* path, struct statfs* status) override;
};

// The calls a store was given, or the system's own when it was given none; `given` must
// outlive the object.
class ChosenFileCalls {
  public:
    explicit ChosenFileCalls(FileCalls* given) : calls_(given != nullptr ? *given : system_) {}
    ChosenFileCalls(const ChosenFileCalls&) = delete;
    ChosenFileCalls& operator=(const ChosenFileCalls&) = delete;

    FileCalls& operator*() const { return calls_; }
    FileCalls* operator->() const { return &calls_; }

  private:
    SystemFileCalls system_;
    FileCalls& calls_;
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
    // Closes the descriptor; errno is kept as it was.
    void Reset();
    // Closes the descriptor; false, with errno set, when the close reports an error (a
    // network filesystem may report a failed write only then).
    bool Close();

  private:
    FileCalls* calls_ = nullptr;
    int fd_ = -1;
};

// Writes all of `bytes` at `offset` of `fd`, in as many writes as it takes; false with errno
// set when a write fails or makes no progress (ENOSPC then).
bool WriteAll(FileCalls& calls, int fd, const QByteArray& bytes, off_t offset = 0);
