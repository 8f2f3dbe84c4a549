// Players saving at once to one file on a filesystem that refuses flock (as some network
// shares do), or every lock, and beside them one where every lock works: each game a
// process of its own unprivileged user, many saves each. No result is lost, and no save
// says it kept a result that the file does not hold.
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <vector>

#include "ranking/ranking_table.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/ranking/shared_folder.h"

namespace {

constexpr int kSavesPerPlayer = 50;

struct LocklessCase {
    const char* what;
    int players;
    int flockError;
    int recordLockError;  // 0: record locks work
};

void PrintTo(const LocklessCase& c, std::ostream* os) {
    *os << c.what;
}

// The time at `entry` of the file's bytes.
int SecondsAt(const QByteArray& bytes, int entry) {
    const auto low = static_cast<std::uint8_t>(bytes.at(entry * kRecordBytes + 10));
    const auto high = static_cast<std::uint8_t>(bytes.at(entry * kRecordBytes + 11));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

int SavedOf(const GameRun& run) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("saved (\\d+)")).match(run.output);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class LocklessFolderTest : public testing::TestWithParam<LocklessCase> {};

// Each player takes one second off the time of a place of its own at every save, so that a
// save made over another's stale bytes puts the other's second back.
TEST_P(LocklessFolderTest, EverySaveThatSaysSavedKeepsItsResult) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as several players";
    const LocklessCase& c = GetParam();
    SharedFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    folder.Folder(01777);
    folder.File("moji.rnk", EmptyPlaces(), 0666, kPlayerA.id, kPlayerA.id);
    folder.gameArguments = {QStringLiteral("--flock-error"), QString::number(c.flockError),
                            QStringLiteral("--record-lock-error"),
                            QString::number(c.recordLockError)};

    std::vector<std::unique_ptr<QProcess>> games;
    for (int p = 0; p < c.players; ++p) {
        const Player player{kPlayerA.id + static_cast<uid_t>(p), "P", 0};
        games.push_back(
            StartGame(player, folder,
                      {QStringLiteral("--tally-saves"), QString::number(kSavesPerPlayer),
                       QStringLiteral("--tally-entry"), QString::number(p)}));
    }
    std::vector<int> saved;
    for (int p = 0; p < c.players; ++p) {
        const GameRun run = FinishGame(*games[p], 120000);
        ASSERT_TRUE(run.ended) << "player " << p << ":\n" << run.output.toStdString();
        EXPECT_EQ(run.outcome, 0) << "player " << p << ": " << run.output.toStdString();
        saved.push_back(SavedOf(run));
    }

    const QByteArray bytes = ReadBytes(folder.Path());
    ASSERT_GE(bytes.size(), kRankingBytes);
    for (int p = 0; p < c.players; ++p) {
        EXPECT_EQ(saved[p], kSavesPerPlayer) << "player " << p;
        EXPECT_EQ(kNoTime - SecondsAt(bytes, p), saved[p])
            << "player " << p << ": results kept of those said saved";
    }
    EXPECT_EQ(QDir(folder.Dir())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"moji.rnk"})
        << "no lock file or new file is left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LocklessFolderTest,
    testing::Values(LocklessCase{"eight players, every lock working", 8, 0, 0},
                    LocklessCase{"two players, flock refused with ENOLCK", 2, ENOLCK, 0},
                    LocklessCase{"eight players, flock refused with ENOLCK", 8, ENOLCK, 0},
                    LocklessCase{"eight players, flock refused with EOPNOTSUPP", 8, EOPNOTSUPP, 0},
                    LocklessCase{"two players and no lock at all", 2, ENOLCK, ENOLCK},
                    LocklessCase{"eight players and no lock at all", 8, EOPNOTSUPP, EOPNOTSUPP}));

}  // namespace
