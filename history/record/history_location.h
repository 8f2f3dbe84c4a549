// Where the learning record lives: in the player's own data folder, or beside a portable
// copy whose folder is the player's alone, so that no two players ever share one record.
#pragma once

#include <QString>

#include "files/file_calls.h"

QString HistoryFileName();

// The record's path for a program in `programDir` and the player's data folder `dataDir`:
// beside a program that is not installed when its folder belongs to this user, who may
// write to it and no one else may (no group or other write bit, no access list), and no file
// of another user's, nor anything but a regular file, lies at the record's name there.
// Otherwise in `dataDir`. Creates nothing. Separators are the platform's.
QString ChooseHistoryPath(const QString& programDir, const QString& dataDir, bool installed);
// The same, looking through `calls`.
QString ChooseHistoryPath(FileCalls& calls, const QString& programDir, const QString& dataDir,
                          bool installed);

// The record's path of this process: the program's own folder, then the per-user
// application data folder.
QString DefaultHistoryPath(bool installed);
