// The writing and the closing every store does through its file calls: all of the bytes in
// as many writes as the system takes, a write that makes no progress told as a full disk,
// and a handle that closes once and keeps the error that led to its closing.
#include "files/file_calls.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "files/file_names.h"
#include "tests/support/failing_file_calls.h"

namespace {

// A write takes at most three bytes, as a pipe or a signal may cut one short.
class ShortWrites : public FailingFileCalls {
  public:
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override {
        ++writes;
        return FailingFileCalls::Pwrite(fd, buffer, std::min<std::size_t>(count, 3), offset);
    }
    int writes = 0;
};

TEST(WriteAll, WritesEveryByteAtItsPlaceInShortWrites) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    ShortWrites calls;
    FileHandle file(calls, calls.Open(NativeName(path).constData(), O_RDWR | O_CREAT, 0600));
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(WriteAll(calls, file.Fd(), "0123456789"));
    ASSERT_TRUE(WriteAll(calls, file.Fd(), "abcd", 3));
    EXPECT_EQ(calls.writes, 4 + 2);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("012abcd789"));
}

TEST(WriteAll, AWriteThatFailsOrMakesNoProgressStopsIt) {
    QTemporaryDir dir;
    for (const int error : {EIO, 0}) {
        SCOPED_TRACE(error);
        ShortWrites calls;
        calls.Fail("Pwrite", error, 2);
        FileHandle file(calls,
                        calls.Open(NativeName(dir.filePath(QStringLiteral("file"))).constData(),
                                   O_RDWR | O_CREAT | O_TRUNC, 0600));
        errno = 0;
        EXPECT_FALSE(WriteAll(calls, file.Fd(), "0123456789"));
        EXPECT_EQ(errno, error == 0 ? ENOSPC : error);
        EXPECT_EQ(calls.writes, 2);
    }
}

TEST(FileHandle, ClosesOnceThroughItsCallsAndKeepsTheErrorItWentOn) {
    QTemporaryDir dir;
    FailingFileCalls calls;
    calls.Fail("Close", EIO);
    FileHandle file(calls, calls.Open(NativeName(dir.filePath(QStringLiteral("file"))).constData(),
                                      O_RDWR | O_CREAT, 0600));
    ASSERT_TRUE(file.IsOpen());
    FileHandle moved = std::move(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(moved.Close());
    EXPECT_EQ(errno, EIO);
    EXPECT_FALSE(moved.IsOpen());

    FileHandle again(calls, calls.Open(NativeName(dir.filePath(QStringLiteral("file"))).constData(),
                                       O_RDONLY, 0));
    errno = ENOSPC;
    again.Reset();
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_TRUE(again.Close()) << "nothing left to close";
    EXPECT_EQ(calls.Count("Close"), 2);
}

}  // namespace
