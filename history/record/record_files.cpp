/*
 * Treats the record as one set of names, the file and one name for each SQLite journal suffix.
 * CheckRecordFiles turns the first foreign name into a RecordProblem. MoveRecordAside looks for a
 * base name that is free for the whole set, renames the members one at a time, and on a failure
 * renames those already moved back. The files are reached through the caller's FileCalls, and no
 * lock is taken here.
 */
#include "history/record/record_files.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "files/file_names.h"
#include "files/name_look.h"
#include "files/sqlite_names.h"

namespace {

constexpr int kMostAsideNames = 1000;

bool Exists(FileCalls& calls, const QString& path) {
    return LookAtName(calls, NativeName(path)).Found();
}

// The file itself first, then its journals.
std::vector<QString> Suffixes() {
    std::vector<QString> suffixes{QString()};
    for (const char* const* s = kSqliteJournalSuffixes; *s != nullptr; ++s)
        suffixes.push_back(QLatin1String(*s));
    return suffixes;
}

RecordProblem ProblemAt(const ForeignName& found) {
    switch (found.look.kind) {
        case NameLook::Kind::NoFolder:  // a file in the place of the folder
            // Names the folder part, since that is what is in the way: for /a/b/history.sqlite the
            // problem shows /a/b.
            return {RecordFault::NotAFile, ShownName(QFileInfo(found.path).path())};
        case NameLook::Kind::Failed:
            return {RecordFault::Failed, ShownName(found.path),
                    QString::fromLocal8Bit(std::strerror(found.look.error))};
        case NameLook::Kind::File:
            return {RecordFault::OtherUsersFile, ShownName(found.path)};
        default:
            return {RecordFault::NotAFile, ShownName(found.path)};
    }
}

// A rename that never replaces what is at `to`.
bool RenameNoReplace(FileCalls& calls, const QString& from, const QString& to) {
    if (calls.RenameNoReplace(NativeName(from).constData(), NativeName(to).constData()) == 0)
        return true;
    // Any other error, such as EEXIST for a taken name, is final. These two mean that the call
    // itself is not supported, and then a look at the target followed by a plain rename stands in
    // for it.
    if (errno != EINVAL && errno != ENOSYS)  // a filesystem that cannot say
        return false;
    return !Exists(calls, to) &&
           calls.Rename(NativeName(from).constData(), NativeName(to).constData()) == 0;
}

// Tries asideBase, then asideBase-2 up to asideBase-1000. A candidate counts as free only when
// none of its suffixed names exists: a lone journal left at asideBase already pushes the choice to
// asideBase-2. Empty when all are taken.
QString FreeAsideName(FileCalls& calls, const QString& asideBase) {
    for (int i = 1; i <= kMostAsideNames; ++i) {
        const QString name = i == 1 ? asideBase : asideBase + QStringLiteral("-%1").arg(i);
        bool free = true;
        for (const QString& suffix : Suffixes())
            free = free && !Exists(calls, name + suffix);
        if (free)
            return name;
    }
    return QString();
}

}  // namespace

RecordProblem CheckRecordFiles(FileCalls& calls, const QString& path) {
    if (const std::optional<ForeignName> found = FirstForeignName(calls, path))
        return ProblemAt(*found);
    return {};
}

// The journals go first and the file last, so that when the file cannot move the journals
// come back to it.
QString MoveRecordAside(FileCalls& calls, const QString& path, const QString& asideBase) {
    const QString aside = FreeAsideName(calls, asideBase);
    if (aside.isEmpty())
        return QString();
    std::vector<QString> order = Suffixes();
    // Turns the order {file, journals...} into {journals..., file} by moving the empty suffix from
    // the front to the back.
    order.push_back(order.front());
    order.erase(order.begin());
    std::vector<QString> moved;
    for (const QString& suffix : order) {
        // A missing member is no failure and is not put in moved, so the way back touches only
        // names that were renamed.
        if (!Exists(calls, path + suffix))
            continue;
        if (!RenameNoReplace(calls, path + suffix, aside + suffix)) {
            for (const QString& back : moved)
                RenameNoReplace(calls, aside + back, path + back);
            return QString();
        }
        moved.push_back(suffix);
    }
    return aside;
}
