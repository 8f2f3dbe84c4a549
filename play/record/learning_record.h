// The learning record as the windows see it: the statistics window (in its plugin, which
// knows the game only through this) and the practice sheet read, write out and erase it
// here, and get every value as it is, with no file or query of their own.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "history/export/export_outcome.h"
#include "history/figures/missed_expression.h"
#include "history/record/record_problem.h"
#include "play/record/record_reading.h"

class LearningRecord {
  public:
    virtual ~LearningRecord() = default;

    // Whether a record is kept at all: a game started without one keeps none, and reads
    // as an empty record.
    virtual bool Kept() const = 0;
    // The pupil whose record it is, named as the ranking and the class folder know them.
    virtual QString Pupil() const = 0;
    // The line on the pupil's copy in the class folder; empty while it is kept up to date
    // or there is none.
    virtual QString ClassNote() const = 0;

    // Reads the record again as of `today`, a calendar day of the player's clock. A record
    // not made yet is an empty one.
    virtual RecordReading Read(const QDate& today) = 0;
    // The expressions missed most recently, for the practice sheet; a record not made yet
    // has none, one that cannot be read says why.
    virtual RecentMisses Misses() = 0;

    // Why the record cannot be written out now: it no longer opens, or the latest reading
    // failed. None when it can.
    virtual RecordProblem ExportRefusal() = 0;
    // "moji-record-2026-12-25.csv" for that day.
    virtual QString SuggestedExportName(const QDate& day) const = 0;
    // Every file an export to the games' file writes, in the order they take their names.
    virtual QStringList ExportPaths(const QString& gamesPath) const = 0;
    // Writes the record into `paths` (as ExportPaths gives them); a record that cannot be
    // written out (ExportRefusal) writes nothing.
    virtual ExportOutcome Export(const QStringList& paths) = 0;

    // Empties the record, the rows still waiting to be written with it. Why not when the
    // file could not be changed; none when it was.
    virtual RecordProblem Erase() = 0;

    // One sentence in the player's language on why the record cannot be read or kept.
    virtual QString ProblemText(const RecordProblem& problem) const = 0;
};
