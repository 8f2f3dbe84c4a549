// A class's shared folder for the tests of several players, each game a process of its own
// unprivileged user started through setpriv: the folder, its players and their games.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>

#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/others_scratch.h"

constexpr gid_t kPlayers = 61000;  // the group of the class

struct Player {
    uid_t id;  // user and own group
    const char* name;
    int seconds;
};
const Player kPlayerA{61001, "A", 100};
const Player kPlayerB{61002, "B", 200};

// A folder made as root for the players, in a scratch directory they may enter; none where
// no such directory can be made (see WhyNot).
class SharedFolder {
  public:
    SharedFolder() : scratch_("moji-shared") {
        if (scratch_.IsValid()) {
            EXPECT_EQ(mkdir(Name(Dir()).constData(), 0700), 0);
        }
    }
    ~SharedFolder() {
        if (mounted_)
            umount2(Name(Dir()).constData(), MNT_DETACH);
    }

    bool IsValid() const { return scratch_.IsValid(); }
    std::string WhyNot() const { return scratch_.WhyNot().toStdString(); }
    QString Dir() const { return scratch_.FilePath(QStringLiteral("class")); }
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
    ScratchForOthers scratch_;
    bool mounted_ = false;
};

// What a player sees of every file but the ranking: kind, owner, mode, size and contents.
inline std::map<std::string, std::string> OtherFiles(const SharedFolder& folder) {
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
    bool ended = false;  // within the time given, by itself
    int outcome = -1;
    QString output;
};

// A game of `player` started in a process of the player's own, placing the player's result
// and saving (or as `more` tells).
inline std::unique_ptr<QProcess> StartGame(const Player& player, const SharedFolder& folder,
                                           const QStringList& more = {}) {
    static const QString game = ProgramOthersCanRun(QStringLiteral(MOJI_SAVE_AS_PLAYER));
    const QString id = QString::number(player.id);
    auto child = std::make_unique<QProcess>();
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(QStringLiteral("setpriv"),
                 QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                             QStringLiteral("--groups=%1").arg(kPlayers), game, folder.Path(),
                             QString::number(player.seconds), QLatin1String(player.name)} +
                     folder.gameArguments + more);
    return child;
}

// Waits up to `milliseconds` for the game to end, and kills it when it does not.
inline GameRun FinishGame(QProcess& child, int milliseconds = 10000) {
    GameRun run;
    run.ended = child.waitForFinished(milliseconds);
    if (!run.ended) {
        child.kill();
        child.waitForFinished();
    }
    run.ended = run.ended && child.exitStatus() == QProcess::NormalExit;
    run.outcome = child.exitCode();
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

// One game of `player`, placing the player's result and saving.
inline GameRun PlayAndSave(const Player& player, const SharedFolder& folder,
                           const QStringList& more = {}) {
    return FinishGame(*StartGame(player, folder, more));
}

// Locks held by a process of `user` (see hold_lock.cpp for the kinds) from construction
// until destruction.
class LockHolder {
  public:
    LockHolder(uid_t user, const QStringList& kindsAndPaths) {
        static const QString holder = ProgramOthersCanRun(QStringLiteral(MOJI_HOLD_LOCK));
        const QString id = QString::number(user);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral("setpriv"),
                       QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                                   QStringLiteral("--clear-groups"), holder} +
                           kindsAndPaths);
        while (!output_.contains("held\n") && process_.state() != QProcess::NotRunning &&
               process_.waitForReadyRead(10000))
            output_ += process_.readAll();
        held_ = output_.contains("held\n");
    }
    ~LockHolder() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished();
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool IsHeld() const { return held_; }
    std::string Output() const { return output_.toStdString(); }

  private:
    QProcess process_;
    QByteArray output_;
    bool held_ = false;
};
