// What the statistics window says about writing the record out: the one question about the
// names already taken, and the outcome, naming every file of the export.
#pragma once

#include <QString>
#include <QStringList>

struct ExportOutcome;

// "record.csv と record-pairs.csv はもうあります。置き換えますか？": the file names of every
// path of `taken`, one or more, in their order.
QString ReplaceQuestion(const QStringList& taken);

// What came of writing `paths` (as ExportPathsFor gives them): every file written, or the
// file that failed with why, which files are in place and which hold what they held before.
QString ExportOutcomeText(const ExportOutcome& outcome, const QStringList& paths);
