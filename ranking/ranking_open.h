// Opening "moji.rnk" and the files beside it in a folder others may write: no link followed,
// no pipe or device waited on, and a new ranking the folder's other players may save to.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include "ranking/file_calls.h"
#include "ranking/save_outcome.h"

// Opens `path` only if it is a regular file, with `flags` (O_RDONLY or O_RDWR, perhaps with
// O_CREAT and O_EXCL) and `mode` for a new one, and fills `status`. A link is not followed,
// and anything but a regular file is closed again at once and fails with errno ENXIO.
FileHandle OpenRegularFile(FileCalls& calls, const QByteArray& path, int flags, mode_t mode,
                           struct stat& status);

// Whether the two statuses are of one file.
inline bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

struct OpenedRanking {
    FileHandle file;
    struct stat status {};
    // Why a save cannot write it; Saved when it can.
    SaveOutcome refusal = SaveOutcome::Saved;
};

// Opens the ranking at `path` to read and, where it may be written, to write; a missing
// one is created, with its folder when that is missing too, where the folder takes a new
// file. A file whose mode has no write bit at
// all was made read-only on purpose and is not written, not even by root.
OpenedRanking OpenRanking(FileCalls& calls, const QString& path);
