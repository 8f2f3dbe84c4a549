// The teacher's assignment from the class window: made with a new id (and, for a class
// review board, a new seed), written into each class folder chosen or taken back from it,
// and said in the teacher's language: what is in force, why a file there is not used, why a
// folder took no assignment, and what a class review board deals from.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

#include "classroom/assignment/assignment.h"
#include "classroom/assignment/assignment_file.h"
#include "classroom/teacher/class_review_kinds.h"
#include "core/review/review_boxes.h"
#include "files/file_calls.h"

// A new assignment of board `number`, or of a class review board from `kinds` (the class's
// commonest first) with a new seed; until `until` (not valid: until it is withdrawn).
Assignment NumberedAssignment(const DealChoices& choices, Int32 number, const QDateTime& until);
Assignment ClassReviewAssignment(const DealChoices& choices, const std::vector<DueKind>& kinds,
                                 const QDateTime& until);

// The assignment written into every folder of `folders`, or taken back from each: for each
// folder that could not take it, a sentence saying why (none when every folder did).
QStringList SetAssignmentIn(const QStringList& folders, const Assignment& assignment,
                            FileCalls* calls = nullptr);
QStringList WithdrawAssignmentFrom(const QStringList& folders, FileCalls* calls = nullptr);

// "中級・5x+7-3x・盤面番号 4711・解ける盤面だけ・2027-01-04 15:30 まで": what it deals and until
// when.
QString AssignmentSummary(const Assignment& assignment);
// The line of the class window on folder `folder`'s assignment file at `now`: the assignment
// in force, one past its time, none set, or why the pupils' games do not take the file and
// whose it is.
QString AssignmentLookText(const AssignmentLook& look, const QString& folder, const QDateTime& now);
// "わり算（負の数）（符号の誤り）、同類項": a class review board's kinds (ClassReviewKinds)
// with their errors.
QString ClassReviewKindsText(const std::vector<DueKind>& kinds);
