// How far the pupil's games got into the class folder: put there, the folder out of reach,
// or put there while something someone else made lies at one of the pupil's names; and the
// sentence that tells the pupil.
#pragma once

#include <QString>

enum class ClassReach {
    Unknown,      // not tried yet
    Reached,      // every game that ended is in the folder
    Unreachable,  // the folder is missing, out of reach, read-only or full: put there later
    Planted,      // in the folder, but someone else put a file at one of the pupil's names
};

// What the pupil is told once in a window of its own besides the line in 学習の記録: a
// file someone else put at the pupil's name, which only the teacher can take away.
inline bool IsToldOnce(ClassReach reach) {
    return reach == ClassReach::Planted;
}

// One line in the pupil's language; empty while nothing is wrong.
QString ClassReachText(ClassReach reach);
