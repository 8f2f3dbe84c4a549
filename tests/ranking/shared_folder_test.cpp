// Several players saving to one folder, each game a process of its own unprivileged user:
// every result ends in the file, which keeps its owner, group and mode; links and pipes are
// neither followed nor waited on; a game killed in the middle of a save blocks no one.
#include <gtest/gtest.h>

#include <ostream>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "ranking/save_outcome.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/unprivileged_user.h"

namespace {

constexpr gid_t kPlayers = 61000;  // the group of the class

struct Player {
    uid_t id;  // user and own group
    const char* name;
    int seconds;
};
const Player kPlayerA{61001, "A", 100};
const Player kPlayerB{61002, "B", 200};

// A folder made as root for the players, in a scratch directory they may enter.
class SharedFolder {
  public:
    SharedFolder() : scratch_(QStringLiteral("/tmp/moji-shared-XXXXXX")) {
        EXPECT_TRUE(scratch_.isValid());
        chmod(QFile::encodeName(scratch_.path()).constData(), 0755);
        EXPECT_EQ(mkdir(Name(Dir()).constData(), 0700), 0);
    }
    ~SharedFolder() {
        if (mounted_)
            umount2(Name(Dir()).constData(), MNT_DETACH);
    }

    QString Dir() const { return scratch_.filePath(QStringLiteral("class")); }
    QString Path(const char* name = "moji.rnk") const {
        return Dir() + QLatin1Char('/') + QLatin1String(name);
    }
    static QByteArray Name(const QString& path) { return QFile::encodeName(path); }

    // The owner first: a change of owner clears the set-id bits, and the sticky bit with
    // them on some systems.
    void Own(const QString& path, mode_t mode, uid_t owner, gid_t group) const {
        EXPECT_EQ(lchown(Name(path).constData(), owner, group), 0) << path.toStdString();
        EXPECT_EQ(chmod(Name(path).constData(), mode), 0) << path.toStdString();
    }
    void Folder(mode_t mode, uid_t owner = 0, gid_t group = 0) const {
        Own(Dir(), mode, owner, group);
    }
    void File(const char* name, const QByteArray& bytes, mode_t mode, uid_t owner,
              gid_t group) const {
        WriteBytes(Path(name), bytes);
        Own(Path(name), mode, owner, group);
    }

    // A small filesystem of its own in the folder, to be filled up; false where none can
    // be mounted.
    bool MountSmallDisk() {
        mounted_ = mount("tmpfs", Name(Dir()).constData(), "tmpfs", 0, "size=64k,mode=1777") == 0;
        return mounted_;
    }
    // Takes every block that is left.
    void FillUp() const {
        QFile filler(Path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        while (filler.write(block.left(1)) > 0) {
        }
    }

    // Extra arguments for every player's game.
    QStringList gameArguments;

  private:
    QTemporaryDir scratch_;
    bool mounted_ = false;
};

// What a player sees of every file but the ranking: kind, owner, mode, size and contents.
std::map<std::string, std::string> OtherFiles(const SharedFolder& folder) {
    std::map<std::string, std::string> seen;
    const QStringList names =
        QDir(folder.Dir())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name == QStringLiteral("moji.rnk"))
            continue;
        const QString path = folder.Dir() + QLatin1Char('/') + name;
        struct stat status {};
        lstat(SharedFolder::Name(path).constData(), &status);
        std::string description =
            std::to_string(status.st_uid) + ":" + std::to_string(status.st_gid) + " mode " +
            std::to_string(status.st_mode) + " size " + std::to_string(status.st_size);
        if (S_ISREG(status.st_mode)) {
            description += " " + QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha1)
                                     .toHex()
                                     .toStdString();
        } else if (S_ISLNK(status.st_mode)) {
            description += " -> " + QFile::symLinkTarget(path).toStdString();
        }
        seen[name.toStdString()] = description;
    }
    return seen;
}

struct GameRun {
    bool ended = false;  // within the time a save takes, by itself
    int outcome = -1;
    QString output;
};

// One game of `player`, placing the player's result and saving.
GameRun PlayAndSave(const Player& player, const SharedFolder& folder,
                    const QStringList& more = {}) {
    static const QString game = ProgramOthersCanRun(QStringLiteral(MOJI_SAVE_AS_PLAYER));
    const QString id = QString::number(player.id);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                            QStringLiteral("--groups=%1").arg(kPlayers), game, folder.Path(),
                            QString::number(player.seconds), QLatin1String(player.name)} +
                    folder.gameArguments + more);
    GameRun run;
    run.ended = child.waitForFinished(10000);
    if (!run.ended) {
        child.kill();
        child.waitForFinished();
    }
    run.ended = run.ended && child.exitStatus() == QProcess::NormalExit;
    run.outcome = child.exitCode();
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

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
