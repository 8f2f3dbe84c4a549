// The pupil's names in the class folder, where others may make files too: what lies at one,
// looked at without following it, and a file of the pupil's own read whole from the very
// file looked at, never through a link, a pipe or a file someone put there since.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include "files/file_calls.h"

enum class OwnName {
    Missing,   // nothing there
    Mine,      // a regular file of the pupil's
    Others,    // anything made by another user
    NotAFile,  // a link, a pipe, a folder of the pupil's own
    Failed,    // cannot be looked at (the folder out of reach): errno says why
};

OwnName LookAtOwnName(FileCalls& calls, const QString& path);

struct OwnFileBytes {
    OwnName name = OwnName::Missing;  // Mine when read
    bool tooLarge = false;            // a file of the pupil's longer than the cap: not read
    QByteArray bytes;
    int error = 0;  // for Failed
    bool Read() const { return name == OwnName::Mine && !tooLarge; }
};

// Reads the file at `path` when it is a regular file of the pupil's of at most `cap` bytes.
OwnFileBytes ReadOwnFile(FileCalls& calls, const QString& path, qint64 cap);
