// Where the ranking file "moji.rnk" lives: beside the program when it is there or can be
// made there, otherwise in the player's own data directory.
#pragma once

#include <QString>

// The file name of the ranking, the same in either directory.
QString RankingFileName();

// The ranking path for a program directory and a per-user data directory. The program's
// directory wins when it holds a "moji.rnk" or a new one could be created in it. Creates
// nothing. Separators are the platform's own.
QString ChooseRankingPath(const QString& programDir, const QString& dataDir);

// The ranking path of this process: the program's own directory, then the per-user
// application data directory.
QString DefaultRankingPath();
