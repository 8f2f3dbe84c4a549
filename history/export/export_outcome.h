// What came of writing the learning record out: written whole, or why not and which files
// are in place. Plain values.
#pragma once

#include <QString>
#include <QStringList>

#include "history/record/record_problem.h"

struct ExportOutcome {
    RecordProblem readProblem;  // the record could not be read, and nothing was written
    QString failedPath;         // the file that could not be written
    QString reason;             // why, in the player's language
    QStringList inPlace;        // the files written whole although a later one was not
    bool gamesWritten = false;  // the games' file is among them

    explicit operator bool() const { return !readProblem && failedPath.isEmpty(); }
};
