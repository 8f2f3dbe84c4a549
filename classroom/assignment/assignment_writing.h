// The teacher's side of the assignment file: written whole beside its name and renamed over
// it, readable by every pupil whatever the teacher's umask, and taken back by removing it.
#pragma once

#include <QString>

#include "classroom/assignment/assignment.h"
#include "files/file_calls.h"

// The file's mode: the teachers' group may replace it; pupils read it.
constexpr mode_t kAssignmentFileMode = 0644;

struct AssignmentWriting {
    enum class Outcome {
        Done,
        NoFolder,    // DIR/teacher is missing: the administrator has not made it
        NotAllowed,  // this user may not write the folder (not of the teachers' group)
        Full,        // the disk or the quota is full
        Failed,      // anything else, in `error`
    };
    Outcome outcome = Outcome::Done;
    int error = 0;

    explicit operator bool() const { return outcome == Outcome::Done; }
};

AssignmentWriting PutAssignment(FileCalls& calls, const QString& classFolder,
                                const Assignment& assignment);
// A folder without an assignment has nothing to take back: that is done too.
AssignmentWriting WithdrawAssignment(FileCalls& calls, const QString& classFolder);
