// Replacing "moji.rnk" whole by a new file renamed over it, so that a game killed at any
// moment leaves the old file or the new one; and clearing away what such a game left.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include "files/file_calls.h"

// Whether a new file can take the place of the file of `status` (open as `fd`) as it is:
// with its owner, group and mode, no other name for the same file (a hard link) and no
// extended attributes (ACLs, security labels) that a new file would lose.
bool ReplacementKeepsAll(FileCalls& calls, int fd, const struct stat& status);

// Writes `bytes` to a new file beside `path` with the owner, group and mode of `status`,
// makes it durable and renames it over `path`. When anything stops it, the new file is gone
// again, `path` is untouched and false is returned.
bool ReplaceRanking(FileCalls& calls, const QString& path, const struct stat& status,
                    const QByteArray& bytes);

// Removes the new files ("moji.rnk.moji-saving-XXXXXX") that this player's games killed in a
// save left beside `path`; call it under the lock. One still locked is in use; where the
// filesystem cannot tell, one is taken for left over only when `othersShutOut`, the lock
// held keeping every other game of this kind from saving.
void RemoveLeftOverReplacements(FileCalls& calls, const QString& path, bool othersShutOut);
