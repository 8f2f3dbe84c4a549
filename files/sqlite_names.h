// The names SQLite gives the journals beside a database file, and the check that the file
// and each journal is missing or a regular file of this user's: SQLite would follow a link,
// wait on a pipe, and roll a journal someone planted back into the file.
#pragma once

#include <QString>

#include <optional>

#include "files/file_calls.h"
#include "files/name_look.h"

// After the file's own name: the write-ahead log, its shared memory, the rollback journal.
extern const char* const kSqliteJournalSuffixes[];

// A name among a database's that holds something else than a regular file of this user's.
struct ForeignName {
    QString path;
    NameLook look;
};

// The first of the file at `path` and its journals, in that order, at which anything lies
// but a regular file of this user's, or which cannot be looked at; none when each is missing
// or one.
std::optional<ForeignName> FirstForeignName(FileCalls& calls, const QString& path);

// Whether anything lies at the name of the rollback journal or the write-ahead log beside
// the file at `path`: a writer is at work on it, or was stopped in the middle.
bool WritersJournalBeside(FileCalls& calls, const QString& path);
