// Files written whole under new names beside their own and then renamed over them, so that
// a link, a pipe or anything else already at a name is replaced and never followed or
// opened, and a file that cannot be written leaves its name as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "files/file_calls.h"

struct FileToWrite {
    QString path;
    QByteArray bytes;
};

struct FilesNotWritten {
    QString path;     // the file that could not be written
    QString reason;   // why, in the player's language
    int inPlace = 0;  // how many of the files before it were already in place
};

// Writes every file or, where one cannot be, none: each is written in full and flushed
// before any is renamed over its name. A folder or anything of another user's at a name
// is never replaced. Only a rename that fails after an earlier one leaves the earlier file
// in place, whole. Nothing, or what could not be written and why.
std::optional<FilesNotWritten> WriteReplacing(const std::vector<FileToWrite>& files);
// The same through `calls`.
std::optional<FilesNotWritten> WriteReplacing(FileCalls& calls,
                                              const std::vector<FileToWrite>& files);

// Those of `paths` at which something already lies, a link to nothing included.
QStringList TakenPaths(const QStringList& paths);
