// Opening a file in a folder others may write: no link followed, no pipe or device waited
// on, and, where the name was looked at first, only the very file that was looked at.
#pragma once

#include <QByteArray>

#include <sys/stat.h>

#include "files/file_calls.h"
#include "files/name_look.h"

// Opens `path` only if it is a regular file, with `flags` (O_RDONLY, O_WRONLY or O_RDWR,
// perhaps with O_CREAT and O_EXCL, O_APPEND or O_DIRECT) and `mode` for a new one, and fills
// `status`; the descriptor is closed on exec and blocks as any file's does. A link is not followed
// (ELOOP), and anything but a regular file is closed again at once and fails with ENXIO.
FileHandle OpenRegularFile(FileCalls& calls, const QByteArray& path, int flags, mode_t mode,
                           struct stat& status);

struct OpenedFile {
    enum class Outcome {
        Opened,
        Link,                // a link took the name
        NotAFile,            // a pipe, a folder or a device took the name
        NotTheFileLookedAt,  // another regular file took the name
        Failed,              // in `error`
    };

    FileHandle file;
    struct stat status {};  // of the open file
    Outcome outcome = Outcome::Failed;
    int error = 0;
};

// Opens the file at `path` that `looked`, a look at the name a moment before, found there,
// as OpenRegularFile does with `flags` (no O_CREAT): a file put in its place in between is
// never kept open.
OpenedFile OpenLookedAt(FileCalls& calls, const QByteArray& path, int flags,
                        const NameLook& looked);
