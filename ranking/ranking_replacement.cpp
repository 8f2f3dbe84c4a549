#include "ranking/ranking_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "files/file_beside.h"
#include "files/name_look.h"
#include "files/open_file.h"
#include "ranking/file_locks.h"

namespace {

constexpr mode_t kModeBits = 07777;
// What a save puts after the ranking's name for its new file: no one names a file so, and
// six random letters and digits after it make it a name of its own.
const QLatin1String kMarker(".moji-saving-");
constexpr int kRandomLength = 6;
// The saver's alone until it takes the old file's owner, group and mode.
constexpr mode_t kNewFileMode = 0600;

bool IsLetterOrDigit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsReplacementName(const QString& name, const QString& rankingName) {
    const QString prefix = rankingName + kMarker;
    if (name.size() != prefix.size() + kRandomLength || !name.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        if (!IsLetterOrDigit(name.at(i).unicode()))
            return false;
    }
    return true;
}

QByteArray ReplacementName(const QByteArray& rankingPath) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = rankingPath + QByteArray(kMarker.data(), kMarker.size());
    for (int i = 0; i < kRandomLength; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

// Against another game taking it for one left over: a write lock, which only the saver can
// take on its own file, or flock where the filesystem takes no record locks.
void LockAgainstRemoval(FileCalls& calls, int fd) {
    if (TryWriteLock(calls, fd) == RecordLock::Unsupported)
        calls.Flock(fd, LOCK_EX | LOCK_NB);
}

// Whether a save that is still running holds the file open as `fd`; where neither lock
// can tell, only when this game cannot say that no other save runs.
bool InUse(FileCalls& calls, int fd, bool othersShutOut) {
    const std::optional<short> lock = ConflictingLock(calls, fd);
    if (lock)
        return *lock != F_UNLCK;
    if (calls.Flock(fd, LOCK_EX | LOCK_NB) == 0)
        return false;
    return errno == EWOULDBLOCK || !othersShutOut;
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
    return !HasExtendedAttributes(calls, fd);
}

// The new file stays open, and locked, until it has taken the ranking's name.
bool ReplaceRanking(FileCalls& calls, const QString& path, const struct stat& status,
                    const QByteArray& bytes) {
    const QByteArray rankingPath = QFile::encodeName(path);
    return ReplaceWhole(
        calls, path, [&] { return ReplacementName(rankingPath); }, kNewFileMode, bytes,
        [&](int fd) {
            LockAgainstRemoval(calls, fd);
            return TakeOverOwnerAndMode(calls, fd, status);
        });
}

// Only a regular file of this player's with no other name, which no save holds: never
// another player's file, whatever its name, nor one that another game of this player's is
// still writing.
void RemoveLeftOverReplacements(FileCalls& calls, const QString& path, bool othersShutOut) {
    const QFileInfo ranking(path);
    const QString rankingName = ranking.fileName();
    const QDir folder = ranking.absoluteDir();
    const QStringList names =
        folder.entryList({rankingName + kMarker + QString(kRandomLength, QLatin1Char('?'))},
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot |
                             QDir::CaseSensitive);
    for (const QString& name : names) {
        if (!IsReplacementName(name, rankingName))
            continue;
        const QByteArray leftOver = QFile::encodeName(folder.filePath(name));
        const NameLook look = LookAtName(calls, leftOver);
        if (!look.IsOwnFile() || !look.HasOneName())
            continue;
        const OpenedFile opened = OpenLookedAt(calls, leftOver, O_RDONLY, look);
        if (opened.outcome != OpenedFile::Outcome::Opened || opened.status.st_uid != geteuid() ||
            InUse(calls, opened.file.Fd(), othersShutOut))
            continue;
        calls.Unlink(leftOver.constData());
    }
}
