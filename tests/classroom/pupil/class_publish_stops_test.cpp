// A publish stopped dead at any moment, as kill -9 stops it: before and after each of its
// file calls, in a process of its own. The next publish finishes what it left, and every
// game of the own record is in the folder exactly once, with nothing of the stopped one's
// left on its way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "classroom/pupil/class_publish.h"
#include "tests/classroom/class_fixtures.h"
#include "tests/classroom/segment_lines.h"
#include "tests/history/history_fixtures.h"
#include "tests/support/pupil_files.h"

using ::testing::IsEmpty;

namespace {

const QString kLogin = QStringLiteral("aoki");
constexpr int kStopped = 41;
constexpr int kFinished = 42;

// Ends the process at the `stopAt`-th moment: there are two to a file call, before it and
// after it.
class StoppingFileCalls : public SystemFileCalls {
  public:
    explicit StoppingFileCalls(int stopAt) : stopAt_(stopAt) {}

    int Open(const char* p, int f, mode_t m) override {
        return At(SystemFileCalls::Open(At(p), f, m));
    }
    int Close(int fd) override { return At(SystemFileCalls::Close(At(fd))); }
    int Fstat(int fd, struct stat* s) override { return At(SystemFileCalls::Fstat(At(fd), s)); }
    int Lstat(const char* p, struct stat* s) override {
        return At(SystemFileCalls::Lstat(At(p), s));
    }
    int Stat(const char* p, struct stat* s) override { return At(SystemFileCalls::Stat(At(p), s)); }
    int Fcntl(int fd, int c, struct flock* l) override {
        return At(SystemFileCalls::Fcntl(At(fd), c, l));
    }
    int SetStatusFlags(int fd, int f) override {
        return At(SystemFileCalls::SetStatusFlags(At(fd), f));
    }
    ssize_t Pread(int fd, void* b, std::size_t n, off_t o) override {
        return At(SystemFileCalls::Pread(At(fd), b, n, o));
    }
    ssize_t Pwrite(int fd, const void* b, std::size_t n, off_t o) override {
        return At(SystemFileCalls::Pwrite(At(fd), b, n, o));
    }
    int Fdatasync(int fd) override { return At(SystemFileCalls::Fdatasync(At(fd))); }
    int Fchmod(int fd, mode_t m) override { return At(SystemFileCalls::Fchmod(At(fd), m)); }
    int Rename(const char* a, const char* b) override {
        return At(SystemFileCalls::Rename(At(a), b));
    }
    int RenameNoReplace(const char* a, const char* b) override {
        return At(SystemFileCalls::RenameNoReplace(At(a), b));
    }
    int Unlink(const char* p) override { return At(SystemFileCalls::Unlink(At(p))); }

  private:
    template <typename T>
    T At(T passed) {
        if (++moments_ == stopAt_)
            _exit(kStopped);
        return passed;
    }

    int stopAt_;
    int moments_ = 0;
};

void CopyTree(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = to + file.mid(from.size());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
        ASSERT_TRUE(QFile::copy(file, copy)) << file.toStdString();
    }
    ASSERT_TRUE(QDir().mkpath(to + QStringLiteral("/class")));
}

struct Scene {
    const char* what;
    // Plays into the record at `record` and publishes into `folder` what comes before the
    // publish that is stopped; then the games that publish puts in.
    std::function<void(const QString& record, const QString& folder)> before;
    QStringList leftOut;  // games of the record the folder had before
    // The next publish, finishing what the stopped one left on its way, is stopped too, at
    // each of its moments in turn, each from where the one before it stopped.
    bool stopFinishing = false;
};

// The record's ended games and their rows, but for those the folder had before.
std::map<std::string, std::vector<std::string>> ToPublish(const QString& record,
                                                          const QStringList& leftOut) {
    auto tables = RecordLines(record);
    for (auto& [table, lines] : tables)
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) {
                                       return leftOut.contains(
                                           QString::fromStdString(line.substr(0, line.find('|'))));
                                   }),
                    lines.end());
    return tables;
}

void PrintTo(const Scene& s, std::ostream* os) {
    *os << s.what;
}

PublishOutcome Publish(const QString& record, const QString& folder, FileCalls& calls) {
    PublishJob job;
    job.recordPath = record;
    job.folder = folder;
    job.login = kLogin;
    return PublishToClass(job, calls);
}

PublishOutcome Publish(const QString& record, const QString& folder) {
    SystemFileCalls calls;
    return Publish(record, folder, calls);
}

// Game 1 is in the file older games wrote; games 1 to 3 go in at the folder's first publish.
void BesideAnOlderFile(const QString& record, const QString& folder) {
    PupilRows older;
    older.games = {Game(1)};
    WritePupilFile(folder + QStringLiteral("/aoki.mojiclass"), older);
    HistoryDatabase own(record);
    for (int n = 1; n <= 3; ++n)
        Play(own, Game(n), 1, 2);
}

// Seven segments of one game each; the eighth game's publish merges them.
void BeforeAMerge(const QString& record, const QString& folder) {
    HistoryDatabase own(record);
    for (int n = 1; n <= 7; ++n) {
        Play(own, Game(n), n % 2, 2);
        ASSERT_EQ(Publish(record, folder).segments, 1);
    }
    Play(own, Game(8), 1, 3);
}

// Runs `publish` in a process of its own; its exit status.
template <typename Publish>
int InChild(Publish publish) {
    const pid_t child = fork();
    if (child == 0)
        _exit(publish().reach == ClassReach::Reached ? kFinished : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool LeftOnItsWay(const QString& record) {
    bool pending = false;
    OnCopyOf(record, [&](const QSqlDatabase& db) {
        pending = !LinesOf(db, QStringLiteral("SELECT name FROM class_segments"
                                              " WHERE state = 'pending'"))
                       .empty();
    });
    return pending;
}

void StopEachMomentInTurn(const QString& record, const QString& folder) {
    for (int stopAt = 1;; ++stopAt) {
        const int status = InChild([&] {
            StoppingFileCalls calls(stopAt);
            return Publish(record, folder, calls);
        });
        ASSERT_TRUE(status == kStopped || status == kFinished) << "finishing failed: " << status;
        if (status == kFinished)
            return;
    }
}

class StoppedPublishTest : public testing::TestWithParam<Scene> {};

TEST_P(StoppedPublishTest, TheNextPublishPutsEveryGameInOnce) {
    QTemporaryDir scene;
    QTemporaryDir work;
    const QString record = work.filePath(QStringLiteral("home/history.sqlite"));
    const QString folder = work.filePath(QStringLiteral("class"));
    ASSERT_TRUE(QDir().mkpath(folder));
    GetParam().before(record, folder);
    CopyTree(work.path(), scene.path());

    int moments = 0;
    for (int stopAt = 1;; ++stopAt) {
        SCOPED_TRACE("stopped at moment " + std::to_string(stopAt));
        ASSERT_TRUE(QDir(work.path()).removeRecursively() && QDir().mkpath(work.path()));
        CopyTree(scene.path(), work.path());
        const int status = InChild([&] {
            StoppingFileCalls calls(stopAt);
            return Publish(record, folder, calls);
        });
        ASSERT_TRUE(status == kStopped || status == kFinished)
            << "the publish itself failed: " << status;
        if (GetParam().stopFinishing && LeftOnItsWay(record))
            StopEachMomentInTurn(record, folder);

        EXPECT_EQ(Publish(record, folder).reach, ClassReach::Reached);
        const PublishedLines published = FolderLines(folder, kLogin);
        EXPECT_EQ(published.tables, ToPublish(record, GetParam().leftOut));
        EXPECT_THAT(published.Twice(), IsEmpty());
        EXPECT_THAT(published.replaced, IsEmpty()) << "what a merge replaced is gone";
        EXPECT_THAT(QDir(folder).entryList({QStringLiteral(".moji-*")}, QDir::Files | QDir::Hidden),
                    IsEmpty());
        EXPECT_EQ(Publish(record, folder).segments, 0) << "nothing left to put in";
        if (HasFailure() || status == kFinished) {
            moments = stopAt;
            break;
        }
    }
    EXPECT_GT(moments, 10) << "the publish was stopped at every moment it has";
    RecordProperty("moments", moments);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StoppedPublishTest,
                         testing::Values(Scene{"first_publish_beside_an_older_file",
                                               BesideAnOlderFile,
                                               {QStringLiteral("game-1")}},
                                         Scene{"a_publish_that_merges", BeforeAMerge, {}},
                                         Scene{"a_first_publish_and_its_finishing",
                                               BesideAnOlderFile,
                                               {QStringLiteral("game-1")},
                                               true}),
                         [](const testing::TestParamInfo<Scene>& info) {
                             return std::string(info.param.what);
                         });

}  // namespace
