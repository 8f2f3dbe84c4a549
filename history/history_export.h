// The learning record written out for a spreadsheet: CSV in UTF-8 with a byte-order mark,
// a file with a row per game and one beside it with a row per mistake.
#pragma once

#include <QDate>
#include <QString>

class HistoryDatabase;

// "moji-record-2026-12-25.csv" for that day.
QString SuggestedExportName(const QDate& day);
// The mistakes' file beside the games' file: "…/moji-record-2026-12-25-mistakes.csv".
QString MistakesPathFor(const QString& gamesPath);

// Writes both files, each replaced only once it is complete. False when either could not
// be written.
bool ExportRecord(HistoryDatabase& db, const QString& gamesPath, const QString& mistakesPath);

// One field as CSV writes it: quoted when it holds a comma, a quote or a line break.
QString CsvField(const QString& value);
