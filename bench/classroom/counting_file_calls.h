// The system's file calls, counting the bytes read from and written to the files opened in
// one folder; and the bytes the whole process has read and written so far, as the kernel
// counts them (/proc/self/io), every thread and every file included.
#pragma once

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <set>

#include "files/file_calls.h"

class CountingFileCalls : public SystemFileCalls {
  public:
    explicit CountingFileCalls(const QByteArray& folder) : folder_(folder + '/') {}

    std::int64_t read = 0;
    std::int64_t written = 0;

    int Open(const char* path, int flags, mode_t mode) override {
        const int fd = SystemFileCalls::Open(path, flags, mode);
        if (fd >= 0 && QByteArray(path).startsWith(folder_))
            inFolder_.insert(fd);
        return fd;
    }
    int Close(int fd) override {
        inFolder_.erase(fd);
        return SystemFileCalls::Close(fd);
    }
    ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) override {
        const ssize_t n = SystemFileCalls::Pread(fd, buffer, count, offset);
        if (n > 0 && inFolder_.count(fd) > 0)
            read += n;
        return n;
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override {
        const ssize_t n = SystemFileCalls::Pwrite(fd, buffer, count, offset);
        if (n > 0 && inFolder_.count(fd) > 0)
            written += n;
        return n;
    }

  private:
    QByteArray folder_;
    std::set<int> inFolder_;
};

struct ProcessBytes {
    std::int64_t read = 0;     // rchar
    std::int64_t written = 0;  // wchar
    std::int64_t Both() const { return read + written; }
};

inline ProcessBytes BytesSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    ProcessBytes bytes;
    if (!io.open(QIODevice::ReadOnly))
        return bytes;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            bytes.read = line.mid(7).toLongLong();
        else if (line.startsWith("wchar: "))
            bytes.written = line.mid(7).toLongLong();
    }
    return bytes;
}
