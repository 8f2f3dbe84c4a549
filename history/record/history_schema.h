// The layout of the learning record's tables as numbered steps: a file carries the number of
// its last step (PRAGMA user_version) and is brought forward step by step when opened.
#pragma once

#include <QSqlDatabase>

class QSqlError;

// The version a file has once every step this program knows has been taken.
int CurrentSchemaVersion();

// The first layout, as the earliest files were made; kept so that files of every age can be
// brought forward the same way.
extern const char* const kFirstSchema[];

// The statements of layout step `step` (0 for the first layout, up to CurrentSchemaVersion()
// - 1), ended by a null: a reader that rebuilds in memory every layout the game has written
// takes them from here.
const char* const* LayoutStepStatements(int step);

enum class MigrationResult { Done, NewerFile, Failed };

// Brings the file forward to CurrentSchemaVersion, or to the layout `upTo` when that is an
// earlier one (a file as an older program left it), in one transaction under the file's
// write lock, so that two games opening it at once take each step once. A file from a newer
// program is left alone (NewerFile). `error`, when given, gets SQLite's error
// of a step that failed.
MigrationResult MigrateSchema(QSqlDatabase& db, QSqlError* error = nullptr, int upTo = -1);
