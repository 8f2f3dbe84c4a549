// Pupils' runs of the game in processes of their own: killed with kill -9 at random moments
// while they publish, and two of them sharing one record, as two computers sharing the
// pupil's home do; every ended game of the record reaches the folder exactly once. A run
// prints nothing on standard error, whatever the folder does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <set>
#include <string>

#include "classroom/pupil/class_reach.h"
#include "core/platform/login_name.h"
#include "tests/classroom/segment_lines.h"

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

const QString kProgram = QStringLiteral(MOJI_CLASS_PUPIL);

class PupilRuns {
  public:
    PupilRuns() { EXPECT_TRUE(QDir().mkpath(Folder())); }
    QString Record() const { return dir_.filePath(QStringLiteral("home/history.sqlite")); }
    QString Folder() const { return dir_.filePath(QStringLiteral("class")); }
    QStringList Arguments(int games, bool each = false) const {
        QStringList arguments = {Record(), Folder(), QString::number(games)};
        if (each)
            arguments << QStringLiteral("each");
        return arguments;
    }
    // The pupil's login name is the tester's.
    PublishedLines Published() const {
        return FolderLines(Folder(), QString::fromLocal8Bit(LoginName().c_str()));
    }

  private:
    QTemporaryDir dir_;
};

struct PupilRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

PupilRun RunPupil(const QStringList& arguments) {
    QProcess child;
    child.start(kProgram, arguments);
    EXPECT_TRUE(child.waitForFinished(120000));
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            child.readAllStandardOutput(), child.readAllStandardError()};
}

QByteArray Said(ClassReach reach) {
    return QStringLiteral("reach %1 told 0\n").arg(static_cast<int>(reach)).toLatin1();
}

// The games of the record that ended, by key.
std::set<std::string> EndedGames(const QString& record) {
    std::set<std::string> games;
    const auto recorded = RecordLines(record);
    for (const std::string& line : recorded.at("games"))
        games.insert(line.substr(0, line.find('|')));
    return games;
}

std::set<std::string> PublishedGames(const PublishedLines& published) {
    std::set<std::string> games;
    for (const auto& [game, times] : published.timesFound)
        games.insert(game);
    return games;
}

TEST(PupilRunsTest, KilledAtRandomMomentsEveryEndedGameReachesTheFolderOnce) {
    PupilRuns runs;
    int killed = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess child;
        child.start(kProgram, runs.Arguments(40, true));
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(20 + QRandomGenerator::global()->bounded(150));
        if (child.state() == QProcess::Running) {
            child.kill();
            ++killed;
        }
        child.waitForFinished();
    }
    ASSERT_GT(killed, 15) << "most runs were killed before they ended";
    const PupilRun last = RunPupil(runs.Arguments(0));
    ASSERT_EQ(last.exitCode, 0) << last.err.toStdString();
    EXPECT_EQ(last.out, Said(ClassReach::Reached));

    const PublishedLines published = runs.Published();
    EXPECT_EQ(published.tables, RecordLines(runs.Record()));
    EXPECT_THAT(published.Twice(), IsEmpty());
    EXPECT_THAT(published.replaced, IsEmpty());
    EXPECT_THAT(
        QDir(runs.Folder()).entryList({QStringLiteral(".moji-*")}, QDir::Files | QDir::Hidden),
        IsEmpty());
    const auto& games = published.tables.at("games");
    EXPECT_TRUE(std::any_of(games.begin(), games.end(), [](const std::string& g) {
        return g.find("|interrupted|") != std::string::npos;
    })) << "a killed run's game reaches the folder as interrupted";
    EXPECT_LE(published.segments.size(), 7u * 4) << "merged as they went";
}

// Each run is a computer of its own on the shared home: the record's lock keeps their
// publishes apart.
TEST(PupilRunsTest, TwoRunsSharingOneRecordPutEachGameInOnce) {
    PupilRuns runs;
    QProcess first;
    QProcess second;
    first.start(kProgram, runs.Arguments(60, true));
    second.start(kProgram, runs.Arguments(60, true));
    ASSERT_TRUE(first.waitForFinished(120000) && second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_EQ(RunPupil(runs.Arguments(0)).exitCode, 0);

    const PublishedLines published = runs.Published();
    EXPECT_THAT(published.Twice(), IsEmpty());
    EXPECT_EQ(PublishedGames(published), EndedGames(runs.Record()));
    EXPECT_THAT(EndedGames(runs.Record()), SizeIs(120));
}

struct Quiet {
    const char* what;
    int games;
    bool folder;
};

class QuietRunTest : public testing::TestWithParam<Quiet> {};

// Qt's SQL driver warns on standard error of a connection closed with a statement still
// open, and of a thread that ends with one; a pupil's run has none of either.
TEST_P(QuietRunTest, NothingOnStandardError) {
    PupilRuns runs;
    if (!GetParam().folder) {
        ASSERT_TRUE(QDir(runs.Folder()).removeRecursively());
    }
    const PupilRun run = RunPupil(runs.Arguments(GetParam().games));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Said(GetParam().folder ? ClassReach::Reached : ClassReach::Unreachable));
    EXPECT_EQ(run.err.toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Runs, QuietRunTest,
                         testing::Values(Quiet{"games_and_a_merge", 10, true},
                                         Quiet{"no_folder", 3, false},
                                         Quiet{"nothing_played", 0, true}),
                         [](const testing::TestParamInfo<Quiet>& info) {
                             return std::string(info.param.what);
                         });

}  // namespace
