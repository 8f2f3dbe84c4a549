// Brings the class file up to date with the pupil's own record: every game the class file
// lacks or has otherwise is copied again as a whole, its row, mistakes and pairs together,
// so that copying twice leaves what copying once does.
#pragma once

#include <QString>

#include <vector>

#include "classroom/pupil/class_reach.h"

class ClassFile;
class HistoryDatabase;

struct ClassCopyJob {
    bool everything = false;     // compare every game of both files: the catch-up
    std::vector<QString> games;  // else these games, which have changed since
};

struct ClassCopyOutcome {
    ClassReach reach = ClassReach::Unknown;
    bool ownRead = true;  // false: the own record could not be read, nothing was copied
    int gamesCopied = 0;
};

// Opens (or checks again) the class file and copies. Nothing is taken from the own record,
// which is only read.
ClassCopyOutcome CopyToClass(HistoryDatabase& own, ClassFile& file, const ClassCopyJob& job);
