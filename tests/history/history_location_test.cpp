// Where the record lies for each way the game is kept: a portable copy in the player's own
// folder keeps it beside itself; a portable copy on a class folder, an installed game (with
// or without an administrator's ranking beside it) and a folder with someone else's file at
// the record's name leave it in the player's data folder. Root prepares the folders of
// their several owners, and the player choosing is the user nobody.
#include "history/record/history_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "tests/history/planted_files.h"
#include "tests/support/unprivileged_user.h"

namespace {

// Run as root on the program's folder, which exists, is root's and has mode 0755.
using Prepare = std::function<void(const QString& programDir)>;

struct PlaceCase {
    const char* what;
    Prepare prepare;
    bool installed;
    bool besideTheProgram;
};

void Own(const QString& path, uid_t user, gid_t group, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(lchown(name.constData(), user, group), 0) << path.toStdString();
    if (mode != 0) {
        ASSERT_EQ(chmod(name.constData(), mode), 0) << path.toStdString();
    }
}

Prepare PlayersFolder(mode_t mode) {
    return [mode](const QString& dir) {
        const auto [user, group] = NobodyIds();
        Own(dir, user, group, mode);
    };
}

Prepare PlayersFolderWith(Planted what) {
    return [what](const QString& dir) {
        PlayersFolder(0755)(dir);
        const QString record = QDir(dir).filePath(HistoryFileName());
        Plant(what, record, QDir(dir).filePath(QStringLiteral("notes")));
    };
}

// The administrator's scores beside the installed program, open to every player.
void AdministratorsRanking(const QString& dir) {
    WriteFileBytes(QDir(dir).filePath(QStringLiteral("moji.rnk")), QByteArray(900, '\0'));
    Own(QDir(dir).filePath(QStringLiteral("moji.rnk")), 0, 0, 0666);
}

const PlaceCase kPlaces[] = {
    {"a portable copy in the player's own folder", PlayersFolder(0755), false, true},
    {"a portable copy in the player's own folder, with the player's record",
     [](const QString& dir) {
         PlayersFolder(0700)(dir);
         const QString record = QDir(dir).filePath(HistoryFileName());
         WriteFileBytes(record, "the player's record");
         const auto [user, group] = NobodyIds();
         Own(record, user, group, 0644);
     },
     false, true},
    {"a portable copy on a class folder of the players' group",
     [](const QString& dir) { Own(dir, 0, NobodyIds().second, 02775); }, false, false},
    {"a portable copy on a folder open to all", [](const QString& dir) { Own(dir, 0, 0, 01777); },
     false, false},
    {"the player's own folder, which the player's group may write", PlayersFolder(0775), false,
     false},
    {"the player's own folder, made read-only", PlayersFolder(0555), false, false},
    {"a portable copy in another user's folder", [](const QString&) {}, false, false},
    {"the player's own folder with another user's record in it",
     PlayersFolderWith(Planted::OtherUsersFile), false, false},
    {"the player's own folder with a link at the record's name", PlayersFolderWith(Planted::Link),
     false, false},
    {"the player's own folder with a folder at the record's name",
     PlayersFolderWith(Planted::Folder), false, false},
    {"an installed game", [](const QString&) {}, true, false},
    {"an installed game with an administrator's ranking beside it", AdministratorsRanking, true,
     false},
    {"an installed game in a folder of the player's own", PlayersFolder(0755), true, false},
};

QString ProgramDir(const QString& places, std::size_t i) {
    return QStringLiteral("%1/%2/bin").arg(places).arg(i);
}

TEST(HistoryLocation, TheRecordIsThePlayersOwnForEachWayTheGameIsKept) {
    const PreparedFolder prepared = FolderPreparedByRoot([](const QString& places) {
        for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
            SCOPED_TRACE(kPlaces[i].what);
            ASSERT_TRUE(QDir().mkpath(ProgramDir(places, i)));
            Own(QFileInfo(ProgramDir(places, i)).path(), 0, 0, 0755);
            Own(ProgramDir(places, i), 0, 0, 0755);
            kPlaces[i].prepare(ProgramDir(places, i));
        }
    });
    if (prepared.done)
        return;
    if (prepared.path.isEmpty())
        GTEST_SKIP() << "only root can prepare the folders of several users";
    const QString& places = prepared.path;
    const QString dataDir = places + QStringLiteral("/data/Velmora/moji");
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
        const PlaceCase& c = kPlaces[i];
        const QString programDir = ProgramDir(places, i);
        const QString expected =
            QDir(c.besideTheProgram ? programDir : dataDir).filePath(HistoryFileName());
        EXPECT_EQ(ChooseHistoryPath(programDir, dataDir, c.installed).toStdString(),
                  expected.toStdString())
            << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(places + QStringLiteral("/data"))) << "choosing makes nothing";
}

}  // namespace
