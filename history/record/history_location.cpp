/*
 * Settles the path of the record's database file from two candidate folders. DefaultHistoryPath
 * supplies this process's folders, the short ChooseHistoryPath adds the system's file calls, and
 * the long one decides by looking at the program's folder first and then at the record's name
 * inside it. No choice is remembered, so a later call can answer differently once permissions or
 * files have changed.
 */
#include "history/record/history_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include "files/file_names.h"
#include "files/name_look.h"

namespace {

QString PathIn(const QString& folder) {
    return QDir::toNativeSeparators(QDir(folder).filePath(HistoryFileName()));
}

// The folder itself, reached through a link or not; an access list may let others write
// where the mode bits do not.
bool IsThisUsersAlone(FileCalls& calls, const QString& folder) {
    const QByteArray name = NativeName(folder);
    struct stat status {};
    // A failed Stat ends the test before status is read. A folder of this user's with mode 0755
    // passes, 0775 fails on the group's write bit, and 0555 on the owner's missing one.
    return calls.Stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & S_IWUSR) != 0 &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 && !HasAccessList(calls, name);
}

// Nothing there yet, or the user's own record.
bool IsFreeOrThisUsers(FileCalls& calls, const QString& path) {
    const NameLook look = LookAtName(calls, NativeName(path));
    return look.kind == NameLook::Kind::Missing || look.IsOwnFile();
}

}  // namespace

QString HistoryFileName() {
    return QStringLiteral("history.sqlite");
}

QString ChooseHistoryPath(const QString& programDir, const QString& dataDir, bool installed) {
    SystemFileCalls calls;
    return ChooseHistoryPath(calls, programDir, dataDir, installed);
}

QString ChooseHistoryPath(FileCalls& calls, const QString& programDir, const QString& dataDir,
                          bool installed) {
    const QString beside = PathIn(programDir);
    if (!installed && IsThisUsersAlone(calls, programDir) && IsFreeOrThisUsers(calls, beside))
        return beside;
    // Without this test an empty dataDir would give a bare file name, relative to whatever the
    // working folder happens to be.
    return dataDir.isEmpty() ? QString() : PathIn(dataDir);
}

QString DefaultHistoryPath(bool installed) {
    return ChooseHistoryPath(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                             installed);
}
