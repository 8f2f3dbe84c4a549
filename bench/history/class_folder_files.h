// Class folders made for the class folder's benchmark: a year group of classes, each pupil's
// games as the pupil's game leaves them, published one game at a time and merged eight
// segments of a tier into one of the next, or as one legacy file of the record's layout.
// Made once in a folder and used again as long as it holds the same sizes.
#pragma once

#include <QString>
#include <QStringList>

struct BenchClasses {
    QString root;      // the year group's folder, which holds a folder per class
    int classes = 1;   // class01, class02, ...
    int pupils = 30;   // in each class
    int games = 1000;  // of each pupil
    bool legacy = false;
};

// The folders of the classes, made and filled unless they are already.
QStringList MakeBenchClasses(const BenchClasses& classes);

// One game more of `pupil` (0-based) in `folder` published as a segment, merged as the
// pupil's game merges; `game` is its number among the pupil's games. A legacy file gets the
// game's rows written into it in place.
void PublishOneGame(const QString& folder, int pupil, int game, bool legacy);

// How many games `pupil` of `folder` has published so far: the number the next one gets.
int GamesPublished(const QString& folder, int pupil, bool legacy);

// The login of pupil `pupil` of the class with the number `classIndex`.
QString BenchLogin(int classIndex, int pupil);
