// An assignment as the small file the teacher's window writes and every pupil's game reads:
// "key=value" lines under "[assignment]", each key once, nothing else; a reading accepts
// only what the writing makes, and never more than a few kilobytes.
#pragma once

#include <QByteArray>

#include <optional>

#include "classroom/assignment/assignment.h"

// The file's layout; a file of a higher one was written by a newer game.
constexpr int kAssignmentFormat = 1;
// No assignment file is larger: anything longer is not read.
constexpr int kLargestAssignmentFile = 4096;

enum class AssignmentTextFault {
    TooLarge,  // over kLargestAssignmentFile
    Damaged,   // not laid out as the game writes it, or a value the game never writes
    Newer,     // a newer game's layout
};

struct AssignmentText {
    std::optional<Assignment> assignment;
    std::optional<AssignmentTextFault> fault;  // set exactly when there is no assignment
};

QByteArray WriteAssignmentText(const Assignment& assignment);
AssignmentText ReadAssignmentText(const QByteArray& bytes);
