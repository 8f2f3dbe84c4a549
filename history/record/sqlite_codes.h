// The SQLite driver's result codes as the record's files read them from a failed query, the
// closing of a named connection, and Qt SQL made ready before threads use it, for every
// file of the record and the class folder.
#pragma once

class QSqlError;
class QString;

namespace sqlite_code {
constexpr int kPerm = 3;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantOpen = 14;
constexpr int kTooBig = 18;
constexpr int kConstraint = 19;
constexpr int kMismatch = 20;
constexpr int kNotADatabase = 26;
}  // namespace sqlite_code

// The primary code of the error's (maybe extended) code; -1 when it names none.
int PrimarySqliteCode(const QString& nativeErrorCode);
int PrimarySqliteCode(const QSqlError& error);

// Closes and forgets the connection of this name, if there is one. Every handle to it must
// be gone first.
void RemoveSqliteConnection(const QString& connectionName);

// Makes Qt SQL ready on this thread; call it before starting any thread that opens a
// connection. Qt SQL registers the clean-up of its drivers at the end of the program when it
// is first used, without a lock, and that clean-up registers itself again each time it runs:
// two threads that open their first connections at the same moment register it twice, and
// the program then never ends, looping in QCoreApplication's destructor.
void PrepareSqlForThreads();
