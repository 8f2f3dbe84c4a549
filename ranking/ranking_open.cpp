/*
 * The first try opens an existing ranking to read and write; ENOENT leads to making the folder and
 * then the file, a permission error to opening for reading only. Every try goes through one helper
 * and leaves its reason in errno, which picks the next step and must not change before.
 */
#include "ranking/ranking_open.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>

#include <cerrno>

#include "ranking/write_permission.h"

namespace {

// O_NONBLOCK lets the opening of a pipe return without waiting for its other end, so the type can
// be checked afterwards.
constexpr int kSafeFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr mode_t kNewFileMode = 0666;  // less the player's umask

// The folder's group, and the same write bits for its group and others as the folder has,
// so that whoever may make the ranking there may also save to it afterwards. Either may
// fail (a player outside the folder's group): the file is then kept as made.
void ShareLikeItsFolder(FileCalls& calls, int fd, const struct stat& file,
                        const QByteArray& folder) {
    struct stat dir {};
    // With "/." a folder that is itself a link is resolved to the real one.
    if (calls.Lstat((folder + "/.").constData(), &dir) != 0)
        return;
    if (file.st_gid != dir.st_gid)
        calls.Fchown(fd, static_cast<uid_t>(-1), dir.st_gid);
    const mode_t sharedWrite = dir.st_mode & (S_IWGRP | S_IWOTH);
    // A write bit shifted left by one is the read bit beside it: under a folder of 0775, a file
    // made 0644 gains 020 and 040 and becomes 0664.
    const mode_t wanted = (file.st_mode & 0777) | sharedWrite | (sharedWrite << 1);
    if (wanted != (file.st_mode & 0777))
        calls.Fchmod(fd, wanted);
}

OpenedRanking Refused(SaveOutcome why) {
    OpenedRanking opened;
    opened.refusal = why;
    return opened;
}

}  // namespace

FileHandle OpenRegularFile(FileCalls& calls, const QByteArray& path, int flags, mode_t mode,
                           struct stat& status) {
    FileHandle file(calls, calls.Open(path.constData(), flags | kSafeFlags, mode));
    if (!file.IsOpen())
        return file;
    if (calls.Fstat(file.Fd(), &status) != 0) {
        const int error = errno;
        file.Reset();
        errno = error;
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.Reset();
        errno = ENXIO;
    }
    return file;
}

OpenedRanking OpenRanking(FileCalls& calls, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    OpenedRanking opened;
    opened.file = OpenRegularFile(calls, name, O_RDWR, 0, opened.status);
    if (!opened.file.IsOpen() && errno == ENOENT) {
        const QString folder = QFileInfo(path).absolutePath();
        QDir().mkpath(folder);
        if (!MayWrite(folder))
            return Refused(SaveOutcome::FolderNotWritable);
        // O_EXCL ensures that only a file made by this call has its group and mode changed below.
        opened.file =
            OpenRegularFile(calls, name, O_RDWR | O_CREAT | O_EXCL, kNewFileMode, opened.status);
        if (opened.file.IsOpen()) {
            ShareLikeItsFolder(calls, opened.file.Fd(), opened.status, QFile::encodeName(folder));
            return opened;
        }
        if (errno == EEXIST)  // another game made it meanwhile
            opened.file = OpenRegularFile(calls, name, O_RDWR, 0, opened.status);
        else if (errno == EACCES || errno == EROFS || errno == EPERM)
            return Refused(SaveOutcome::FolderNotWritable);
    }
    if (!opened.file.IsOpen() && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        opened.file = OpenRegularFile(calls, name, O_RDONLY, 0, opened.status);
        opened.refusal = SaveOutcome::FileNotWritable;
    }
    if (!opened.file.IsOpen())
        return Refused(OutcomeOfWriteError(errno));
    // Root can open a 0444 file for writing, so a successful open does not settle this; the handle
    // stays open for reading.
    if ((opened.status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        opened.refusal = SaveOutcome::FileNotWritable;
    return opened;
}
