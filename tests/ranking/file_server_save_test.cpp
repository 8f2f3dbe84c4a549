// A save on a file server, the filesystem's kind faked through the file calls: the records
// are written over the very file, which keeps its number, mode and the bytes after record
// 75, with nothing left beside it, where a local disk has the file replaced; what the save
// works from is read under the lock past this computer's caches (the client made to forget
// the file's bytes, then a direct read), so that another computer's save is never undone;
// and where no direct read can be had, the save reads as on a local disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ranking/ranking_file.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/failing_file_calls.h"

namespace {

constexpr long kFuse = 0x65735546;  // GlusterFS's client
constexpr long kExt4 = 0xEF53;

// A computer whose caches hold `cached` for the file: every read but a direct one after the
// client was made to forget gives those bytes.
class CachingServer : public FailingFileCalls {
  public:
    CachingServer(long type, QByteArray cached) : type_(type), cached_(std::move(cached)) {}

    int Statfs(const char* path, struct statfs* status) override {
        const int result = FailingFileCalls::Statfs(path, status);
        if (result == 0)
            status->f_type = type_;
        return result;
    }
    int Open(const char* path, int flags, mode_t mode) override {
        const int fd = FailingFileCalls::Open(path, flags, mode);
        if (fd >= 0 && (flags & O_DIRECT) && forgotten_) {
            direct_.insert(fd);
            steps.push_back("direct open");
        }
        return fd;
    }
    int Close(int fd) override {
        direct_.erase(fd);
        return FailingFileCalls::Close(fd);
    }
    int Fallocate(int fd, int mode, off_t offset, off_t length) override {
        steps.push_back("forget");
        forgotten_ = mode == FALLOC_FL_KEEP_SIZE && offset == 0 && length == 1;
        return FailingFileCalls::Fallocate(fd, mode, offset, length);
    }
    ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) override {
        if (direct_.count(fd) != 0 || offset >= cached_.size())
            return FailingFileCalls::Pread(fd, buffer, count, offset);
        const std::size_t n = std::min<std::size_t>(count, cached_.size() - offset);
        std::memcpy(buffer, cached_.constData() + offset, n);
        return static_cast<ssize_t>(n);
    }

    std::vector<std::string> steps;

  private:
    long type_;
    QByteArray cached_;
    bool forgotten_ = false;
    std::set<int> direct_;
};

struct stat Status(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status;
}

TEST(FileServerSave, WritesOverTheVeryFileWhereALocalDiskReplacesIt) {
    const QByteArray tail("after the records", 17);
    for (const long type : {kExt4, kFuse}) {
        SCOPED_TRACE(type == kFuse ? "file server" : "local disk");
        ScratchDir scratch;
        WriteBytes(scratch.Path(), Record("first", 50) + EmptyPlaces(74) + tail);
        ASSERT_EQ(::chmod(QFile::encodeName(scratch.Path()).constData(), 0660), 0);
        const ino_t before = Status(scratch.Path()).st_ino;
        CachingServer calls(type, {});
        RankingFile file(scratch.Path(), &calls);
        RankingTable table;
        file.LoadRanking(table);
        ASSERT_EQ(file.SaveRanking([](RankingTable& now) { now.rankTimes[1] = 7; }),
                  SaveOutcome::Saved);
        EXPECT_EQ(Status(scratch.Path()).st_ino == before, type == kFuse);
        EXPECT_EQ(Hex(ReadBytes(scratch.Path())),
                  Hex(Record("first", 50) + Record("", 7) + EmptyPlaces(73) + tail));
        EXPECT_EQ(Status(scratch.Path()).st_mode & 07777, 0660u);
        EXPECT_EQ(QDir(scratch.Dir()).entryList(QDir::Files), QStringList{"moji.rnk"});
    }
}

// Another computer saved a moment ago; this one still holds the file as it was before in its
// caches. The save works from what the server holds: the other's result stays.
TEST(FileServerSave, WorksFromTheServersBytesNotTheCachedOnes) {
    ScratchDir scratch;
    const QByteArray onTheServer = Record("other", 40) + EmptyPlaces(74);
    WriteBytes(scratch.Path(), onTheServer);
    CachingServer calls(kFuse, EmptyPlaces());
    RankingFile file(scratch.Path(), &calls);
    RankingTable table;
    file.LoadRanking(table);
    ASSERT_EQ(file.SaveRanking([](RankingTable& now) { now.rankTimes[1] = 7; }),
              SaveOutcome::Saved);
    EXPECT_EQ(Hex(ReadBytes(scratch.Path()).left(24)), Hex(Record("other", 40) + Record("", 7)));
    EXPECT_EQ(calls.steps, (std::vector<std::string>{"forget", "direct open"}));
}

// A filesystem that takes neither: the client has nothing to forget, and the save reads
// through the locked file as anywhere else.
TEST(FileServerSave, WithoutADirectReadTheSaveReadsAsOnALocalDisk) {
    ScratchDir scratch;
    WriteBytes(scratch.Path(), Record("other", 40) + EmptyPlaces(74));
    CachingServer calls(kFuse, Record("other", 40) + EmptyPlaces(74));
    calls.Fail("Fallocate", EOPNOTSUPP, 0);
    RankingFile file(scratch.Path(), &calls);
    RankingTable table;
    file.LoadRanking(table);
    calls.beforeOpen = [&](const char*, int flags) {
        if (flags & O_DIRECT)
            calls.Fail("Open", EINVAL);
    };
    ASSERT_EQ(file.SaveRanking([](RankingTable& now) { now.rankTimes[1] = 7; }),
              SaveOutcome::Saved);
    EXPECT_EQ(Hex(ReadBytes(scratch.Path()).left(24)), Hex(Record("other", 40) + Record("", 7)));
}

}  // namespace
