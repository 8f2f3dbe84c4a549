// One file of a pupil's in a class folder, read by the teacher: looked at without following
// it, opened only as the very regular file looked at, and its bytes read from that
// descriptor into memory, never by its name again. A file that is not what a pupil's game
// writes is named with the reason it is left out.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "files/file_calls.h"

enum class PupilFileFault {
    Damaged,     // SQLite finds it damaged
    NotSqlite,   // no SQLite database at all
    Link,        // a symbolic link
    NotAFile,    // a pipe, a folder, a device
    Newer,       // of a newer program's layout
    OtherOwner,  // not owned by the user its name says
    Busy,        // being written at this moment: read again at the next reading
    Unreadable,  // this user may not read it, or it went away
    Layout,      // not in a layout a game writes: other tables, a view, a trigger
    Values,      // holds values a game cannot write: a negative time, a level it has not
    TooLarge,    // more bytes or memory than a pupil's file may take
    TooSlow,     // its reading took longer than a pupil's file may
    NotAPupils,  // a name like a pupil's file's but none: another case, a journal, a stray
};

// Whether the user `uid` has the login name `login`; the system's user database by default.
using OwnerCheck = std::function<bool(uid_t uid, const QString& login)>;
bool OwnedByLogin(uid_t uid, const QString& login);
// The login name of the user `uid`, or the number where the system knows none.
using OwnerName = std::function<QString(uid_t uid)>;
QString LoginOfUser(uid_t uid);

// The most bytes a pupil's file may have: ten thousand games with every pair and mistake
// take well under half of it.
constexpr std::int64_t kLargestPupilFile = 64 * 1024 * 1024;

struct PupilFileBytes {
    std::optional<PupilFileFault> fault;
    bool cancelled = false;  // the reading was called off before the bytes were all read
    QByteArray bytes;
};

// The bytes of the regular file at `path` that a look a moment before found as `looked`
// (lstat's status), at most `largest` of them. `cancel`, when set, stops the reading between
// two reads.
PupilFileBytes ReadPupilFileBytes(FileCalls& calls, const QByteArray& path,
                                  const struct stat& looked, std::int64_t largest,
                                  const std::atomic<bool>* cancel);
