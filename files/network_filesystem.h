// Whether a file lies on a filesystem that another computer may reach at the same time (a
// file server, a cluster): there, memory shared between programs does not reach the other
// computer, and a computer may keep for a while what it read of a file another has changed.
#pragma once

#include <QByteArray>

#include "files/file_calls.h"

// Whether statfs's f_type names a filesystem of a file server or a cluster.
bool IsNetworkFilesystemType(long type);

// Whether `path` (a file or a folder; a link followed) lies on one. False when statfs
// cannot tell: a missing file is looked for at its folder by the caller.
bool OnNetworkFilesystem(FileCalls& calls, const QByteArray& path);
