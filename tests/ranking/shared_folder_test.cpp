// Several players saving to one folder, each game a process of its own unprivileged user:
// every result ends in the file, which keeps its owner, group and mode; links and pipes are
// neither followed nor waited on; a game killed in the middle of a save blocks no one.
#include <gtest/gtest.h>

#include <ostream>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <functional>

#include "ranking/save_outcome.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/ranking/shared_folder.h"

namespace {

// The file as it was, with A's and B's results in the first two places of category 7.
QByteArray WithBothResults(QByteArray bytes) {
    bytes.replace(Entry(7, 0) * 12, 24, Record("A", 100) + Record("B", 200));
    return bytes;
}

const QByteArray kTail("kept after the records", 22);

// A full disk: a small filesystem filled up where one can be mounted, else a limit on the
// size of the players' files just below what a replacement needs.
void FullDisk(SharedFolder& folder, const QByteArray& bytes, long limit) {
    if (folder.MountSmallDisk()) {
        folder.File("moji.rnk", bytes, 0666, kPlayerA.id, kPlayerA.id);
        folder.FillUp();
        return;
    }
    folder.Folder(01777);
    folder.File("moji.rnk", bytes, 0666, kPlayerA.id, kPlayerA.id);
    folder.gameArguments = {QStringLiteral("--file-size-limit"), QString::number(limit)};
}

struct SharedFolderCase {
    const char* what;
    std::function<void(SharedFolder&)> setUp;
    SaveOutcome outcome;  // of every save; when saved, both results are in the file
};

void PrintTo(const SharedFolderCase& c, std::ostream* os) {
    *os << c.what;
}

const SharedFolderCase kSharedFolders[] = {
    {"a sticky folder open to all, the file A's and writable by all",
     [](SharedFolder& f) {
         f.Folder(01777);
         f.File("moji.rnk", EmptyPlaces(), 0666, kPlayerA.id, kPlayerA.id);
     },
     SaveOutcome::Saved},
    {"a folder of the players' group without set-group-id, the file A's and the group's",
     [](SharedFolder& f) {
         f.Folder(0775, 0, kPlayers);
         f.File("moji.rnk", EmptyPlaces(), 0664, kPlayerA.id, kPlayers);
     },
     SaveOutcome::Saved},
    {"root's folder closed to the players, root's file writable by all",
     [](SharedFolder& f) {
         f.Folder(0755);
         f.File("moji.rnk", EmptyPlaces() + kTail, 0666, 0, 0);
     },
     SaveOutcome::Saved},
    {"a link to another file of A's, planted by B",
     [](SharedFolder& f) {
         f.Folder(01777);
         f.File("notes", Record("private", 1).repeated(80), 0666, kPlayerA.id, kPlayerA.id);
         ASSERT_EQ(symlink("notes", SharedFolder::Name(f.Path()).constData()), 0);
         ASSERT_EQ(lchown(SharedFolder::Name(f.Path()).constData(), kPlayerB.id, kPlayerB.id), 0);
     },
     SaveOutcome::NotAFile},
    {"a pipe in the file's place",
     [](SharedFolder& f) {
         f.Folder(01777);
         ASSERT_EQ(mkfifo(SharedFolder::Name(f.Path()).constData(), 0666), 0);
         f.Own(f.Path(), 0666, kPlayerB.id, kPlayerB.id);
     },
     SaveOutcome::NotAFile},
    {"a pipe in the lock file's place",
     [](SharedFolder& f) {
         f.Folder(01777);
         f.File("moji.rnk", EmptyPlaces(), 0666, kPlayerA.id, kPlayerA.id);
         ASSERT_EQ(mkfifo(SharedFolder::Name(f.Path("moji.rnk.lock")).constData(), 0666), 0);
         f.Own(f.Path("moji.rnk.lock"), 0666, kPlayerB.id, kPlayerB.id);
     },
     SaveOutcome::Saved},
    {"a full disk with room for the records in the file",
     [](SharedFolder& f) { FullDisk(f, EmptyPlaces() + kTail, 900 + 10); }, SaveOutcome::Saved},
    {"a full disk and a new, empty file", [](SharedFolder& f) { FullDisk(f, {}, 400); },
     SaveOutcome::DiskFull},
};

class SharedFolderTest
    : public testing::TestWithParam<std::tuple<SharedFolderCase, bool /* B first */>> {};

TEST_P(SharedFolderTest, BothPlayersSaveAndTheFileKeepsItsOwnerGroupAndMode) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two players";
    const auto& [c, bFirst] = GetParam();
    SharedFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    c.setUp(folder);
    if (HasFatalFailure())
        return;
    struct stat before {};
    ASSERT_EQ(lstat(SharedFolder::Name(folder.Path()).constData(), &before), 0);
    const bool regular = S_ISREG(before.st_mode);
    const QByteArray bytes = regular ? ReadBytes(folder.Path()) : QByteArray();
    const auto others = OtherFiles(folder);

    for (const Player& player :
         bFirst ? std::array{kPlayerB, kPlayerA} : std::array{kPlayerA, kPlayerB}) {
        const GameRun run = PlayAndSave(player, folder);
        ASSERT_TRUE(run.ended) << player.name << "'s game hung or died:\n"
                               << run.output.toStdString();
        EXPECT_EQ(run.outcome, static_cast<int>(c.outcome))
            << player.name << ": " << run.output.toStdString();
    }

    struct stat after {};
    ASSERT_EQ(lstat(SharedFolder::Name(folder.Path()).constData(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(OtherFiles(folder), others) << "no other file changes, none is left behind";
    if (regular) {
        EXPECT_EQ(Hex(ReadBytes(folder.Path())),
                  Hex(c.outcome == SaveOutcome::Saved ? WithBothResults(bytes) : bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, SharedFolderTest,
                         testing::Combine(testing::ValuesIn(kSharedFolders), testing::Bool()));

// A's game dies in the middle of a save, after it made its lock file and its replacement:
// B saves at once all the same, and the next save of A's leaves nothing of them behind.
TEST(KilledGameTest, AGameOfAnotherPlayerKilledInASaveBlocksNoOne) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two players";
    SharedFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    folder.Folder(01777);
    folder.File("moji.rnk", EmptyPlaces(), 0666, kPlayerA.id, kPlayerA.id);

    const GameRun killed =
        PlayAndSave(kPlayerA, folder, {QStringLiteral("--kill-before"), QStringLiteral("Rename")});
    ASSERT_FALSE(killed.ended) << killed.output.toStdString();
    ASSERT_TRUE(QFile::exists(folder.Path("moji.rnk.lock"))) << "the killed game left its lock";
    ASSERT_EQ(QDir(folder.Dir()).entryList(QDir::Files).size(), 3)
        << "and its replacement: "
        << QDir(folder.Dir()).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_EQ(Hex(ReadBytes(folder.Path())), Hex(EmptyPlaces()));

    const GameRun b = PlayAndSave(kPlayerB, folder);
    ASSERT_TRUE(b.ended);
    EXPECT_EQ(b.outcome, static_cast<int>(SaveOutcome::Saved)) << b.output.toStdString();
    const GameRun a = PlayAndSave(kPlayerA, folder);
    ASSERT_TRUE(a.ended);
    EXPECT_EQ(a.outcome, static_cast<int>(SaveOutcome::Saved)) << a.output.toStdString();

    EXPECT_EQ(Hex(ReadBytes(folder.Path())), Hex(WithBothResults(EmptyPlaces())));
    EXPECT_EQ(QDir(folder.Dir()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"moji.rnk"});
}

// The first game to save in a folder of the class's group makes the ranking the group's,
// writable by it, so that the next player's result is kept too.
TEST(NewSharedRankingTest, IsMadeTheFoldersGroupsToSave) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two players";
    SharedFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    folder.Folder(0775, 0, kPlayers);
    for (const Player& player : {kPlayerA, kPlayerB}) {
        const GameRun run = PlayAndSave(player, folder);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.outcome, static_cast<int>(SaveOutcome::Saved))
            << player.name << ": " << run.output.toStdString();
    }
    struct stat status {};
    ASSERT_EQ(stat(SharedFolder::Name(folder.Path()).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, kPlayerA.id);
    EXPECT_EQ(status.st_gid, kPlayers);
    EXPECT_NE(status.st_mode & S_IWGRP, 0u);
    EXPECT_EQ(Hex(ReadBytes(folder.Path())), Hex(WithBothResults(EmptyPlaces())));
}

}  // namespace
