// What the statistics window says of writing the record out: the outcome, naming every file
// of the export, or why the record could not be written out at all.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/export/export_message.h"

struct ExportOutcome;
class LearningRecord;

// "学習の記録を読めないので、書き出せません。…" with `problem`, the record's words for why.
QString ExportRefusalText(const QString& problem);

// What came of writing `paths` (as the record's ExportPaths gives them): every file written,
// or the file that failed with why, which files are in place and which hold what they held
// before; a record that could not be read in `record`'s words.
QList<ExportPart> ExportOutcomeMessage(const ExportOutcome& outcome, const QStringList& paths,
                                       const LearningRecord& record);
