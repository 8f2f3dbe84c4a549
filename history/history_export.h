// The learning record written out for a spreadsheet: CSV in UTF-8 with a byte-order mark,
// a file with a row per game and one beside it with a row per mistake.
#pragma once

#include <QDate>
#include <QString>

#include "history/record_problem.h"

class HistoryDatabase;

// "moji-record-2026-12-25.csv" for that day.
QString SuggestedExportName(const QDate& day);
// The mistakes' file beside the games' file: "…/moji-record-2026-12-25-mistakes.csv".
QString MistakesPathFor(const QString& gamesPath);

struct ExportOutcome {
    RecordProblem readProblem;  // the record could not be read, and nothing was written
    QString failedPath;         // the file that could not be written
    QString reason;             // why, in the player's language
    bool gamesWritten = false;  // the games' file is in place although the other is not

    explicit operator bool() const { return !readProblem && failedPath.isEmpty(); }
};

// Writes both files, neither through a link nor over a folder or another user's file, and
// each only whole; when one cannot be written, neither is, except where the second fails
// to take its name after the first has taken its own.
ExportOutcome ExportRecord(HistoryDatabase& db, const QString& gamesPath,
                           const QString& mistakesPath);

// One field as CSV writes it: quoted when it holds a comma, a quote or a line break.
QString CsvField(const QString& value);
