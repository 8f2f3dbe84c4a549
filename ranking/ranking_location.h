// Where "moji.rnk" lives: beside a program run from its build tree or a portable folder when
// it is there or can be made there, else in the player's own data directory.
#pragma once

#include <QString>

// True when `path` exists and this process may change it. Root may write anywhere, but a
// file or folder whose mode has no write bit at all was made read-only on purpose and is
// treated so for every user.
bool MayWrite(const QString& path);

// The file name of the ranking, the same in either directory.
QString RankingFileName();

// Whether the program in `programDir` runs from where it was installed, whatever the
// prefix: the install rules put a marker at a fixed place relative to the program.
bool IsInstalledProgram(const QString& programDir);

// The ranking path for a program directory and a per-user data directory. A "moji.rnk"
// already beside the program (a portable copy's own, or scores an administrator placed
// there on purpose) is always used. Otherwise an installed program keeps its ranking in the
// data directory, and any other program beside itself when a new file could be created
// there. Creates nothing. Separators are the platform's own.
QString ChooseRankingPath(const QString& programDir, const QString& dataDir, bool installed);

// The ranking path of this process: the program's own directory, then the per-user
// application data directory.
QString DefaultRankingPath();
