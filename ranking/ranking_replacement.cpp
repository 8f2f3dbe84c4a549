#include "ranking/ranking_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "ranking/ranking_open.h"

namespace {

constexpr mode_t kModeBits = 07777;
// No save takes a second; a replacement older than this was left by a game that died.
constexpr std::time_t kLeftOverSeconds = 5;
const QLatin1String kSuffix(".XXXXXX");

// The six letters and digits that mkostemp puts in place of the X.
bool IsReplacementName(const QString& name, const QString& rankingName) {
    if (name.size() != rankingName.size() + kSuffix.size() || !name.startsWith(rankingName) ||
        name.at(rankingName.size()) != QLatin1Char('.'))
        return false;
    for (int i = rankingName.size() + 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

bool WriteAll(FileCalls& calls, int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.Pwrite(fd, bytes.constData() + done,
                                       static_cast<std::size_t>(bytes.size() - done), done);
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Owner and group first: a change of owner clears the set-id bits of the mode.
bool TakeOverOwnerAndMode(FileCalls& calls, int fd, const struct stat& status) {
    struct stat made {};
    if (calls.Fstat(fd, &made) != 0)
        return false;
    if (made.st_uid != status.st_uid || made.st_gid != status.st_gid) {
        const uid_t owner = made.st_uid != status.st_uid ? status.st_uid : uid_t(-1);
        if (calls.Fchown(fd, owner, status.st_gid) != 0)
            return false;
    }
    if (calls.Fchmod(fd, status.st_mode & kModeBits) != 0 || calls.Fstat(fd, &made) != 0)
        return false;
    if (made.st_uid != status.st_uid || made.st_gid != status.st_gid ||
        (made.st_mode & kModeBits) != (status.st_mode & kModeBits)) {
        errno = EPERM;
        return false;
    }
    return true;
}

}  // namespace

bool ReplacementKeepsAll(FileCalls& calls, int fd, const struct stat& status) {
    if (status.st_nlink != 1 || (geteuid() != 0 && status.st_uid != geteuid()))
        return false;
    const ssize_t attributes = calls.Flistxattr(fd, nullptr, 0);
    return attributes == 0 || (attributes < 0 && errno == ENOTSUP);
}

bool ReplaceWhole(FileCalls& calls, const QString& path, const struct stat& status,
                  const QByteArray& bytes) {
    QByteArray name = QFile::encodeName(path) + QByteArray(kSuffix.data(), kSuffix.size());
    FileHandle made(calls, calls.MakeTemporary(name.data()));
    if (!made.IsOpen())
        return false;
    // Locked, so that no other game takes it for one left over by a game that died.
    calls.Flock(made.Fd(), LOCK_EX | LOCK_NB);
    if (TakeOverOwnerAndMode(calls, made.Fd(), status) && WriteAll(calls, made.Fd(), bytes) &&
        calls.Fdatasync(made.Fd()) == 0 &&
        calls.Rename(name.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    calls.Unlink(name.constData());
    return false;
}

void RemoveLeftOverReplacements(FileCalls& calls, const QString& path, bool holdsLockFile) {
    const QFileInfo ranking(path);
    const QString rankingName = ranking.fileName();
    const QDir folder = ranking.absoluteDir();
    const QStringList names =
        folder.entryList({rankingName + QStringLiteral(".??????")},
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!IsReplacementName(name, rankingName))
            continue;
        const QByteArray leftOver = QFile::encodeName(folder.filePath(name));
        struct stat status {};
        if (calls.Lstat(leftOver.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_nlink != 1)
            continue;
        if (!holdsLockFile && std::time(nullptr) - status.st_mtime < kLeftOverSeconds)
            continue;
        // One that cannot be opened is another player's: no game of this kind is saving
        // while this one holds the lock, so it is not in use by one.
        struct stat opened {};
        FileHandle file = OpenRegularFile(calls, leftOver, O_RDONLY, 0, opened);
        if (file.IsOpen() &&
            (opened.st_ino != status.st_ino || calls.Flock(file.Fd(), LOCK_EX | LOCK_NB) != 0))
            continue;
        calls.Unlink(leftOver.constData());
    }
}
