/*
 * Looks at a database's name and its journals' names in turn through LookAtName, opening none of
 * them, and stops at the first that decides the answer.
 */
#include "files/sqlite_names.h"

#include "files/file_names.h"

const char* const kSqliteJournalSuffixes[] = {"-wal", "-shm", "-journal", nullptr};

namespace {

std::optional<ForeignName> Foreign(FileCalls& calls, const QString& path) {
    NameLook look = LookAtName(calls, NativeName(path));
    // A failed look is not IsOwnFile either, so it is reported as foreign.
    if (look.kind == NameLook::Kind::Missing || look.IsOwnFile())
        return std::nullopt;
    return ForeignName{path, look};
}

}  // namespace

std::optional<ForeignName> FirstForeignName(FileCalls& calls, const QString& path) {
    if (std::optional<ForeignName> file = Foreign(calls, path))
        return file;
    // The null entry ends the list; for "a.db" the first name tried is "a.db-wal".
    for (const char* const* s = kSqliteJournalSuffixes; *s != nullptr; ++s) {
        if (std::optional<ForeignName> journal = Foreign(calls, path + QLatin1String(*s)))
            return journal;
    }
    return std::nullopt;
}

bool WritersJournalBeside(FileCalls& calls, const QString& path) {
    for (const char* suffix : {"-journal", "-wal"}) {
        if (LookAtName(calls, NativeName(path + QLatin1String(suffix))).Found())
            return true;
    }
    return false;
}
