// The learning record written out for a spreadsheet: CSV in UTF-8 with a byte-order mark,
// a file with a row per game and two beside it, with a row per mistake and per pair taken.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

#include "history/export/csv_text.h"
#include "history/export/export_outcome.h"
#include "history/record/history_rows.h"
#include "history/record/record_problem.h"

class HistoryDatabase;

// Every row of the record, as an export writes them out; or why they could not all be read.
struct RecordRows {
    std::vector<GameRow> games;
    std::vector<MistakeRow> mistakes;
    std::vector<PairRow> pairs;
    RecordProblem problem;  // nothing is read after a read that fails
};
RecordRows ReadRecordRows(HistoryDatabase& db);

// "moji-record-2026-12-25.csv" for that day.
QString SuggestedExportName(const QDate& day);
// The mistakes' file beside the games' file: "…/moji-record-2026-12-25-mistakes.csv".
QString MistakesPathFor(const QString& gamesPath);
// The pairs' file beside it: "…/moji-record-2026-12-25-pairs.csv".
QString PairsPathFor(const QString& gamesPath);
// Every file an export to the games' file writes: the games', the mistakes' and the pairs',
// in that order, which is the order they take their names in.
QStringList ExportPathsFor(const QString& gamesPath);

// Writes every file of `paths` (as ExportPathsFor gives them), none through a link nor over
// a folder or another user's file, and each only whole; when one cannot be written, none
// is, except where a later one fails to take its name after the earlier have taken theirs.
ExportOutcome ExportRecord(HistoryDatabase& db, const QStringList& paths);
// The same from rows read before; rows that could not be read write nothing.
ExportOutcome ExportRows(const RecordRows& rows, const QStringList& paths);
// The same, the mistakes' file named apart and the pairs' file beside the games' file.
ExportOutcome ExportRecord(HistoryDatabase& db, const QString& gamesPath,
                           const QString& mistakesPath);
