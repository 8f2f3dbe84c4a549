// The class's table and race as texts in the teacher's language, one list of cells a row,
// the same for the window, the printout and the CSV files.
#pragma once

#include <QString>
#include <QStringList>

#include "classroom/teacher/class_folder_reads.h"

// Name, games, cleared, minutes in 7 days, mistakes per 100 pairs, commonest error,
// weakest kind, last game, then a share of right picks per kind (kExpressionKinds).
QStringList ClassTableHeadings();
QStringList ClassTableCells(const PupilFigures& pupil);
// The column of the first kind's share.
constexpr int kFirstKindColumn = 8;

// Name, ending, seconds, mistakes, undos, サーチ, started.
QStringList RaceHeadings();
QStringList RaceCells(const RaceGame& game);

// Expression, answer, times missed.
QStringList MissedHeadings();
// Error, times made.
QStringList ErrorHeadings();

// Why a pupil's file was skipped, in a sentence.
QString PupilFileFaultText(PupilFileFault fault);

// "83%" of a kind tried; empty for one never tried.
QString ShareText(const KindShare& share);
// "2026-12-25 09:30" in the reader's zone; empty for a time not known.
QString ClassTimeText(const QDateTime& at);
