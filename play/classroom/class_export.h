// The class's table and the race on one board written out for a spreadsheet: two CSV
// files in UTF-8 with a byte-order mark, as the pupil's own record is written out.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "classroom/teacher/class_folder_reads.h"

// "moji-class-2026-12-25.csv" for that day.
QString SuggestedClassExportName(const QDate& day);
// The table's file and the race's beside it: "…/moji-class-2026-12-25-race.csv".
QStringList ClassExportPathsFor(const QString& tablePath);

struct ClassExportOutcome {
    QString failedPath;   // the file that could not be written
    QString reason;       // why, in the teacher's language
    QStringList inPlace;  // the files written whole although a later one was not

    explicit operator bool() const { return failedPath.isEmpty(); }
};

// Writes both files of `paths` (as ClassExportPathsFor gives them) whole or neither, never
// through a link nor over a folder or another user's file.
ClassExportOutcome ExportClass(const ClassReading& reading, const QStringList& paths);
