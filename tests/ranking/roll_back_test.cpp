// A write of the records over the file in place that fails part-way: the old bytes go back
// in as many writes as it takes, and where even that fails the save says the file may be
// left mixed rather than that it is as it was.
#include <gtest/gtest.h>

#include <ostream>

#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

#include "ranking/ranking_file.h"
#include "tests/ranking/ranking_fixtures.h"

namespace {

// What one write does: writes at most `bytes` of what it is given, and fails with `error`
// where it writes none.
struct WriteStep {
    std::size_t bytes;
    int error;
};

class FailingWrites : public SystemFileCalls {
  public:
    std::vector<WriteStep> steps;  // the first writes; those after them write all
    int ftruncateError = 0;
    int fdatasyncError = 0;

    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override {
        if (next_ >= steps.size())
            return SystemFileCalls::Pwrite(fd, buffer, count, offset);
        const WriteStep step = steps[next_++];
        if (step.bytes == 0) {
            errno = step.error;
            return -1;
        }
        return SystemFileCalls::Pwrite(fd, buffer, std::min(count, step.bytes), offset);
    }
    int Ftruncate(int fd, off_t length) override {
        return Failing(ftruncateError, [&] { return SystemFileCalls::Ftruncate(fd, length); });
    }
    int Fdatasync(int fd) override {
        return Failing(fdatasyncError, [&] { return SystemFileCalls::Fdatasync(fd); });
    }

  private:
    template <typename Call>
    static int Failing(int error, Call call) {
        if (error == 0)
            return call();
        errno = error;
        return -1;
    }
    std::size_t next_ = 0;
};

const QByteArray kWhole = Record("old", 50) + EmptyPlaces(74);
const QByteArray kShort = Record("old", 50) + Record("two", 60);

struct RollBackCase {
    const char* what;
    QByteArray before;
    std::vector<WriteStep> steps;
    int ftruncateError;
    int fdatasyncError;
    SaveOutcome outcome;  // when not LeftMixed, the file holds `before` again
};

void PrintTo(const RollBackCase& c, std::ostream* os) {
    *os << c.what;
}

const RollBackCase kRollBacks[] = {
    {"a write that fails outright changes nothing",
     kWhole,
     {{0, ENOSPC}},
     0,
     0,
     SaveOutcome::DiskFull},
    {"a short write is put back", kWhole, {{450, 0}}, 0, 0, SaveOutcome::DiskFull},
    {"the old bytes go back in two writes",
     kWhole,
     {{450, 0}, {200, 0}},
     0,
     0,
     SaveOutcome::DiskFull},
    {"a short file is cut back to its length", kShort, {{450, 0}}, 0, 0, SaveOutcome::DiskFull},
    {"the old bytes cannot be written back",
     kWhole,
     {{450, 0}, {0, EIO}},
     0,
     0,
     SaveOutcome::LeftMixed},
    {"the old bytes go back only in part",
     kWhole,
     {{450, 0}, {100, 0}, {0, EIO}},
     0,
     0,
     SaveOutcome::LeftMixed},
    {"a short file cannot be cut back", kShort, {{450, 0}}, EIO, 0, SaveOutcome::LeftMixed},
    {"the old bytes cannot be made to last", kWhole, {{450, 0}}, 0, EIO, SaveOutcome::LeftMixed},
};

class RollBackTest : public testing::TestWithParam<RollBackCase> {};

TEST_P(RollBackTest, TheOldBytesGoBackOrTheSaveSaysTheFileMayBeMixed) {
    const RollBackCase& c = GetParam();
    ScratchDir scratch;
    WriteBytes(scratch.Path(), c.before);
    // A second name keeps the file from being replaced: the records are written over it.
    ASSERT_EQ(link(QFile::encodeName(scratch.Path()).constData(),
                   QFile::encodeName(scratch.Path(QStringLiteral("second-name"))).constData()),
              0);
    FailingWrites calls;
    calls.steps = c.steps;
    calls.ftruncateError = c.ftruncateError;
    calls.fdatasyncError = c.fdatasyncError;
    RankingFile file(scratch.Path(), &calls);
    RankingTable table;
    file.LoadRanking(table);
    EXPECT_EQ(file.SaveRanking([](RankingTable& now) {
        for (int entry = 0; entry < kRankEntries; ++entry)
            now.rankTimes[entry] = 7;
    }),
              c.outcome);
    if (c.outcome != SaveOutcome::LeftMixed) {
        EXPECT_EQ(Hex(ReadBytes(scratch.Path())), Hex(c.before));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, RollBackTest, testing::ValuesIn(kRollBacks));

}  // namespace
