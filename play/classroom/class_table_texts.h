// The class's table and race as texts in the teacher's language, one list of cells a row,
// the same for the window, the printout and the CSV files.
#pragma once

#include <QString>
#include <QStringList>

#include "classroom/teacher/class_folder_reads.h"

// Name, the class where a reading has several (`withClass`), games, cleared, minutes in 7
// days, mistakes per 100 pairs, commonest error, weakest kind, last game, then a share of
// right picks per kind (kExpressionKinds); the kinds by the class's own short names. Names and
// texts from the files are shown as VisibleText writes them.
QStringList ClassTableHeadings(bool withClass = false);
QStringList ClassTableCells(const PupilFigures& pupil, const ClassReading& reading);
// The column of the first kind's share.
int FirstKindColumn(bool withClass);
// Whether the reading's tables show a column for the class.
bool ShowsClass(const ClassReading& reading);

// Name, the class (`withClass`), ending, seconds, mistakes, undos, サーチ, started.
QStringList RaceHeadings(bool withClass = false);
QStringList RaceCells(const RaceGame& game, const ClassReading& reading);
// File, the class (`withClass`), why it is left out.
QStringList SkippedHeadings(bool withClass = false);
QStringList SkippedCells(const SkippedFile& file, const ClassReading& reading);
// "… and 12 more files", for the files left out beyond those listed; empty for none.
QString SkippedNotShownText(int count);

// Expression, answer, times missed.
QStringList MissedHeadings();
QStringList MissedCells(const WrongExpression& missed);
// Error, times made.
QStringList ErrorHeadings();
QStringList ErrorCells(PickError error, const std::array<int, kPickErrors.size()>& errors);

// Why a file was left out, in a sentence; `owner`, the login of who made it, for a file not
// its pupil's own.
QString PupilFileFaultText(PupilFileFault fault, const QString& owner = QString());

// "83%" of a kind tried, rounded as a pupil's strength is (KindShare::RightPercent); empty
// for one never tried.
QString ShareText(const KindShare& share);
// "2026-12-25 09:30" in the reader's zone; empty for a time not known.
QString ClassTimeText(const QDateTime& at);
