/*
 * Chooses between two folders by looking at the disk without changing it: the program's folder
 * wins only if every test on it passes, and a failed test or stat call sends the record to the
 * data folder.
 */
#include "history/history_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace {

QString PathIn(const QString& folder) {
    return QDir::toNativeSeparators(QDir(folder).filePath(HistoryFileName()));
}

// An access list may let others write where the mode bits do not.
bool HasAccessList(const QByteArray& path) {
    return getxattr(path.constData(), "system.posix_acl_access", nullptr, 0) > 0;
}

bool IsThisUsersAlone(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    return stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & S_IWUSR) != 0 &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 && !HasAccessList(name);
}

// Nothing there yet, or the user's own record.
bool IsFreeOrThisUsers(const QString& path) {
    struct stat status {};
    // lstat does not follow links, so a link at this name is judged as a link and refused below.
    // Only ENOENT counts as free; after other errors the name is taken as occupied.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

}  // namespace

QString HistoryFileName() {
    return QStringLiteral("history.sqlite");
}

QString ChooseHistoryPath(const QString& programDir, const QString& dataDir, bool installed) {
    const QString beside = PathIn(programDir);
    if (!installed && IsThisUsersAlone(programDir) && IsFreeOrThisUsers(beside))
        return beside;
    // PathIn of an empty folder would name a file in the working directory, so no data folder
    // gives an empty path.
    return dataDir.isEmpty() ? QString() : PathIn(dataDir);
}

QString DefaultHistoryPath(bool installed) {
    return ChooseHistoryPath(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                             installed);
}
