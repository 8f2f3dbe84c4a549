// Reading "moji.rnk" under its lock as the file server holds it: on a filesystem another
// computer reaches, this computer may still keep what it read of the file before another
// changed it (the kernel's pages, the client's own caches), and a save made over those
// bytes would put back another's result.
#pragma once

#include <QByteArray>

#include <sys/stat.h>

#include "files/file_calls.h"

// The first `limit` bytes (or fewer where the file ends) of the file at `path`, open for
// writing and locked as `lockedFd` and described by `locked`, read through a descriptor of
// their own that passes by the kernel's pages (O_DIRECT), once the client has been made to
// forget what it keeps of the file's bytes. False when no such descriptor can be had for
// that very file, or a read fails: the caller then reads as it would on a local disk.
bool ReadPastTheCaches(FileCalls& calls, const QByteArray& path, int lockedFd,
                       const struct stat& locked, off_t limit, QByteArray& bytes);
