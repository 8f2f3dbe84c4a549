// Where the teacher's assignment lies in a class folder, DIR/teacher/assignment, and the
// look a game takes at it before taking it: a regular file owned by root or by a member of
// the class folder's group, in a folder of that group that only root or such a member owns,
// neither writable by others; anything else is refused, saying why and whose it is.
#pragma once

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>

#include "classroom/assignment/assignment.h"
#include "files/file_calls.h"

// The folder the teachers' group may write and pupils only read, and the file in it.
QString AssignmentFolder(const QString& classFolder);
QString AssignmentPath(const QString& classFolder);

// Whether `user` belongs to `group`, by its own group or the group's list of members.
using GroupMember = std::function<bool(uid_t user, gid_t group)>;
bool IsGroupMember(uid_t user, gid_t group);

enum class AssignmentFault {
    FolderNotTeachers,  // DIR/teacher: no folder, a link, another group, open to others
    NotAFile,           // a link, a pipe or a folder at the file's name
    Foreign,            // made by someone neither root nor of the class folder's group
    OpenToOthers,       // the file may be written by anyone
    TooLarge,
    Damaged,
    Newer,
    Unreadable,  // it could not be opened or read
};

struct AssignmentLook {
    enum class State {
        None,         // no assignment file: nothing is set
        Found,        // `assignment`
        Refused,      // `fault`, and `owner` where it is the file's or the folder's owner
        Unreachable,  // the class folder cannot be reached
    };
    State state = State::None;
    std::optional<Assignment> assignment;
    std::optional<AssignmentFault> fault;
    std::optional<uid_t> owner;
    QString ownerName;  // the owner's login, where a reader that names users has told it
};

// What lies at the file's name, from one lstat: two equal stamps mean nothing changed there
// (no new file, no write, no change of owner or mode).
struct AssignmentStamp {
    int error = 0;  // lstat's errno; 0 when something lies there
    struct stat status {};

    bool operator==(const AssignmentStamp& o) const;
    bool operator!=(const AssignmentStamp& o) const { return !(*this == o); }
};
AssignmentStamp StampAssignment(FileCalls& calls, const QString& classFolder);

// The whole look: the class folder, the teacher folder and the file checked, the file read
// from the very descriptor checked.
AssignmentLook LookAtAssignment(FileCalls& calls, const QString& classFolder,
                                const GroupMember& member = IsGroupMember);
