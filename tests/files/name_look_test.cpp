// What lies at a name, told for what it is without following it, and the very file looked
// at opened: for each thing a player may find at a name in a folder others may write.
// Root plants them, things of the player's own given to the user nobody and the others
// left root's, and the look runs as nobody; any other user plants and looks at those that
// need no second user.
#include "files/name_look.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>

#include "files/file_calls.h"
#include "files/file_names.h"
#include "files/open_file.h"
#include "tests/history/planted_files.h"
#include "tests/support/unprivileged_user.h"

namespace {

using Kind = NameLook::Kind;
using Outcome = OpenedFile::Outcome;

// Run as the planter; `path` is the name looked at.
using Plant = std::function<void(const QString& path)>;

// To the player's own: to nobody when root plants it, else left the planter's, who looks.
void GiveToPlayer(const QString& path) {
    if (geteuid() != 0)
        return;
    const auto [user, group] = NobodyIds();
    ASSERT_EQ(lchown(NativeName(path).constData(), user, group), 0) << path.toStdString();
}

void OwnFile(const QString& path) {
    WriteFileBytes(path, "the player's own");
    GiveToPlayer(path);
}

void Socket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = NativeName(path);
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
    GiveToPlayer(path);
}

struct LookCase {
    const char* what;
    Plant plant;
    bool needsAnotherUser;
    Kind kind;
    bool mine;
    int error;                       // lstat's, where it fails
    std::optional<Outcome> opening;  // of the file looked at, where anything lies there
};

const LookCase kLooks[] = {
    {"nothing", [](const QString&) {}, false, Kind::Missing, false, ENOENT, std::nullopt},
    {"the player's own file", OwnFile, false, Kind::File, true, 0, Outcome::Opened},
    {"the player's own file with a second name",
     [](const QString& path) {
         OwnFile(path);
         ASSERT_EQ(link(NativeName(path).constData(), NativeName(path + ".second").constData()), 0);
     },
     false, Kind::File, true, 0, Outcome::Opened},
    {"the player's own link to the player's own file",
     [](const QString& path) {
         OwnFile(path + ".target");
         ASSERT_EQ(symlink(NativeName(path + ".target").constData(), NativeName(path).constData()),
                   0);
         GiveToPlayer(path);
     },
     false, Kind::Link, true, 0, Outcome::Link},
    {"a link to nothing",
     [](const QString& path) {
         ASSERT_EQ(symlink("nowhere", NativeName(path).constData()), 0);
         GiveToPlayer(path);
     },
     false, Kind::Link, true, 0, Outcome::Link},
    {"a pipe, no one writing to it",
     [](const QString& path) {
         ASSERT_EQ(mkfifo(NativeName(path).constData(), 0666), 0);
         GiveToPlayer(path);
     },
     false, Kind::Pipe, true, 0, Outcome::NotAFile},
    {"a folder",
     [](const QString& path) {
         ASSERT_EQ(mkdir(NativeName(path).constData(), 0755), 0);
         GiveToPlayer(path);
     },
     false, Kind::Folder, true, 0, Outcome::NotAFile},
    {"a socket", Socket, false, Kind::Other, true, 0, Outcome::NotAFile},
    {"a file where a folder of the path should be",
     [](const QString& path) { OwnFile(QFileInfo(path).path()); }, false, Kind::NoFolder, false,
     ENOTDIR, std::nullopt},
    {"another user's file anyone may read",
     [](const QString& path) {
         WriteFileBytes(path, "another user's");
         ASSERT_EQ(chmod(NativeName(path).constData(), 0644), 0);
     },
     true, Kind::File, false, 0, Outcome::Opened},
    {"another user's link to the player's own file",
     [](const QString& path) {
         OwnFile(path + ".target");
         ASSERT_EQ(symlink(NativeName(path + ".target").constData(), NativeName(path).constData()),
                   0);
     },
     true, Kind::Link, false, 0, Outcome::Link},
    {"a name in a folder closed to the player",
     [](const QString& path) {
         ASSERT_EQ(chmod(NativeName(QFileInfo(path).path()).constData(), 0700), 0);
         WriteFileBytes(path, "behind a closed folder");
     },
     true, Kind::Failed, false, EACCES, std::nullopt},
};

// Each case in a folder of its own that the player may enter: `<base>/<i>/name`, or, for
// the case of a file in the place of a folder, `<base>/<i>/name/inside`.
QString NameOf(const QString& base, std::size_t i) {
    const QString name = QStringLiteral("%1/%2/name").arg(base).arg(i);
    return kLooks[i].kind == Kind::NoFolder ? name + QStringLiteral("/inside") : name;
}

void PlantAll(const QString& base, bool withAnotherUser) {
    for (std::size_t i = 0; i < std::size(kLooks); ++i) {
        if (kLooks[i].needsAnotherUser && !withAnotherUser)
            continue;
        const QString folder = QStringLiteral("%1/%2").arg(base).arg(i);
        ASSERT_EQ(mkdir(NativeName(folder).constData(), 0755), 0);
        kLooks[i].plant(NameOf(base, i));
    }
}

void LookAtAll(const QString& base, bool withAnotherUser) {
    SystemFileCalls calls;
    for (std::size_t i = 0; i < std::size(kLooks); ++i) {
        const LookCase& c = kLooks[i];
        if (c.needsAnotherUser && !withAnotherUser)
            continue;
        SCOPED_TRACE(c.what);
        const QByteArray name = NativeName(NameOf(base, i));
        const NameLook look = LookAtName(calls, name);
        EXPECT_EQ(look.kind, c.kind);
        EXPECT_EQ(look.mine, c.mine);
        EXPECT_EQ(look.error, c.error);
        EXPECT_EQ(look.IsOwnFile(), c.kind == Kind::File && c.mine);
        EXPECT_EQ(look.Found(), c.opening.has_value());
        if (c.kind == Kind::File) {
            EXPECT_EQ(look.HasOneName(), std::strstr(c.what, "second name") == nullptr);
        }
        if (!c.opening)
            continue;
        const OpenedFile opened = OpenLookedAt(calls, name, O_RDONLY, look);
        EXPECT_EQ(opened.outcome, *c.opening);
        EXPECT_EQ(opened.file.IsOpen(), *c.opening == Outcome::Opened);
    }
}

TEST(NameLook, EachThingPlantedAtANameIsToldForWhatItIs) {
    const PreparedFolder prepared =
        FolderPreparedByRoot([](const QString& base) { PlantAll(base, true); });
    if (prepared.done)
        return;
    if (!prepared.path.isEmpty()) {
        LookAtAll(prepared.path, true);
        return;
    }
    QTemporaryDir base;
    ASSERT_NO_FATAL_FAILURE(PlantAll(base.path(), false));
    LookAtAll(base.path(), false);
}

// The name given to another file between the look and the opening: the new one is closed
// at once.
TEST(OpenLookedAt, AFileThatTookTheNameMeanwhileIsNotKeptOpen) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    WriteFileBytes(path, "looked at");
    SystemFileCalls calls;
    const NameLook look = LookAtName(calls, NativeName(path));
    ASSERT_TRUE(look.IsOwnFile());
    WriteFileBytes(dir.filePath(QStringLiteral("other")), "put in its place");
    ASSERT_EQ(rename(NativeName(dir.filePath(QStringLiteral("other"))).constData(),
                     NativeName(path).constData()),
              0);

    const OpenedFile opened = OpenLookedAt(calls, NativeName(path), O_RDWR, look);
    EXPECT_EQ(opened.outcome, Outcome::NotTheFileLookedAt);
    EXPECT_FALSE(opened.file.IsOpen());
}

// A regular file opened blocks as any file does and goes with no program it starts, and
// keeps O_APPEND and O_DIRECT; the open itself never waited.
TEST(OpenRegularFile, TheDescriptorBlocksAndIsClosedOnExec) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    SystemFileCalls calls;
    struct stat status {};
    for (const int flags :
         {O_RDWR | O_CREAT | O_EXCL, O_RDONLY, O_WRONLY | O_APPEND, O_RDONLY | O_DIRECT}) {
        SCOPED_TRACE(flags);
        FileHandle file = OpenRegularFile(calls, NativeName(path), flags, 0600, status);
        if ((flags & O_DIRECT) && !file.IsOpen() && errno == EINVAL)
            continue;  // a scratch folder in memory that takes no direct reads
        ASSERT_TRUE(file.IsOpen()) << std::strerror(errno);
        const int statusFlags = fcntl(file.Fd(), F_GETFL);
        EXPECT_EQ(statusFlags & O_NONBLOCK, 0);
        EXPECT_EQ(statusFlags & O_APPEND, flags & O_APPEND);
        EXPECT_EQ(statusFlags & O_DIRECT, flags & O_DIRECT) << "a read past the caches stays so";
        EXPECT_NE(fcntl(file.Fd(), F_GETFD) & FD_CLOEXEC, 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        if (flags & O_CREAT) {
            const mode_t mask = umask(0);
            umask(mask);
            EXPECT_EQ(status.st_mode & 0777, 0600u & ~mask);
        }
    }
}

// Neither opening with O_CREAT nor without follows a link, also one to nothing: nothing is
// made at its far end.
TEST(OpenRegularFile, NeverFollowsALinkNorMakesItsTarget) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("link"));
    const QString target = dir.filePath(QStringLiteral("target"));
    ASSERT_EQ(symlink(NativeName(target).constData(), NativeName(path).constData()), 0);
    SystemFileCalls calls;
    struct stat status {};
    const struct {
        int flags;
        int error;
    } cases[] = {{O_RDWR, ELOOP}, {O_RDWR | O_CREAT, ELOOP}, {O_RDWR | O_CREAT | O_EXCL, EEXIST}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        errno = 0;
        const FileHandle file = OpenRegularFile(calls, NativeName(path), c.flags, 0666, status);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(errno, c.error);
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

}  // namespace
