/*
 * Checks that a record and its journals are plain files of this user, and moves them aside as one
 * set. Both public functions walk the same suffix list, where the empty suffix stands for the file
 * itself. CheckRecordFiles stops at the first problem. MoveRecordAside picks a target name free
 * for the whole set, renames one file at a time and puts back what it moved if a rename fails.
 */
#include "history/record_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

// The nullptr ends the list, and Suffixes stops at it.
const char* const kRecordJournalSuffixes[] = {"-wal", "-shm", "-journal", nullptr};

namespace {

constexpr int kMostAsideNames = 1000;

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

bool Exists(const QString& path) {
    struct stat status {};
    // lstat looks at a link itself, so a link to nothing still counts as taking the name.
    return lstat(Name(path).constData(), &status) == 0;
}

// The file itself first, then its journals.
std::vector<QString> Suffixes() {
    std::vector<QString> suffixes{QString()};
    for (const char* const* s = kRecordJournalSuffixes; *s != nullptr; ++s)
        suffixes.push_back(QLatin1String(*s));
    return suffixes;
}

RecordProblem CheckOne(const QString& path) {
    struct stat status {};
    if (lstat(Name(path).constData(), &status) != 0) {
        // A missing file is no problem: a new record has none yet, and journals come and go.
        if (errno == ENOENT)
            return {};
        if (errno == ENOTDIR)  // a file in the place of the folder
            return {RecordFault::NotAFile, QDir::toNativeSeparators(QFileInfo(path).path())};
        return {RecordFault::Failed, QDir::toNativeSeparators(path),
                QString::fromLocal8Bit(std::strerror(errno))};
    }
    if (!S_ISREG(status.st_mode))
        return {RecordFault::NotAFile, QDir::toNativeSeparators(path)};
    if (status.st_uid != geteuid())
        return {RecordFault::OtherUsersFile, QDir::toNativeSeparators(path)};
    return {};
}

// A rename that never replaces what is at `to`.
bool RenameNoReplace(const QString& from, const QString& to) {
    if (renameat2(AT_FDCWD, Name(from).constData(), AT_FDCWD, Name(to).constData(),
                  RENAME_NOREPLACE) == 0)
        return true;
    // Other errors, such as EEXIST for a taken name, end here. The plain rename below replaces its
    // target, hence the Exists test before it.
    if (errno != EINVAL && errno != ENOSYS)  // a filesystem that cannot say
        return false;
    return !Exists(to) && std::rename(Name(from).constData(), Name(to).constData()) == 0;
}

QString FreeAsideName(const QString& asideBase) {
    for (int i = 1; i <= kMostAsideNames; ++i) {
        const QString name = i == 1 ? asideBase : asideBase + QStringLiteral("-%1").arg(i);
        bool free = true;
        // One leftover is enough to reject a name: with base "r.old" and only "r.old-wal" present,
        // the next try is "r.old-2".
        for (const QString& suffix : Suffixes())
            free = free && !Exists(name + suffix);
        if (free)
            return name;
    }
    return QString();
}

}  // namespace

RecordProblem CheckRecordFiles(const QString& path) {
    for (const QString& suffix : Suffixes()) {
        RecordProblem problem = CheckOne(path + suffix);
        if (problem)
            return problem;
    }
    return {};
}

// The journals go first and the file last, so that when the file cannot move the journals
// come back to it.
QString MoveRecordAside(const QString& path, const QString& asideBase) {
    const QString aside = FreeAsideName(asideBase);
    if (aside.isEmpty())
        return QString();
    std::vector<QString> order = Suffixes();
    // Turns "", -wal, -shm, -journal into -wal, -shm, -journal, "".
    order.push_back(order.front());
    order.erase(order.begin());
    std::vector<QString> moved;
    for (const QString& suffix : order) {
        if (!Exists(path + suffix))
            continue;
        if (!RenameNoReplace(path + suffix, aside + suffix)) {
            // Only suffixes already renamed are in the list: if -shm fails, -wal alone goes back.
            for (const QString& back : moved)
                RenameNoReplace(aside + back, path + back);
            return QString();
        }
        moved.push_back(suffix);
    }
    return aside;
}
