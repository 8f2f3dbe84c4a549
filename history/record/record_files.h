// The record's file and the journals SQLite keeps beside it, looked at without following or
// opening anything: whose they are and what they are, and moving them aside all together.
#pragma once

#include <QString>

#include "files/file_calls.h"
#include "history/record/record_problem.h"

// No fault when each of the file and its journals is missing or a regular file of this
// process's user; otherwise the first name that is not, and why.
RecordProblem CheckRecordFiles(FileCalls& calls, const QString& path);

// Moves the file and its journals to `asideBase` with their suffixes, or to asideBase-2,
// -3 ... where a name is taken, replacing nothing. All of them move or none: a journal left
// behind would be taken for the journal of the next file at `path`. The name moved to, or
// empty when they stay where they were.
QString MoveRecordAside(FileCalls& calls, const QString& path, const QString& asideBase);
