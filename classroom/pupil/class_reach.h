// How far the pupil's copy in the class folder got: written, the folder out of reach, or a
// file at the pupil's name that is never written; and the sentence that tells the pupil.
#pragma once

#include <QString>

enum class ClassReach {
    Unknown,      // not tried yet
    Reached,      // the class file holds every game of the own record
    Unreachable,  // the folder is missing, out of reach, read-only or full: copied later
    OthersFile,   // the file, or a journal of it, belongs to another user
    NotAFile,     // a link, a pipe, a folder or the like in the file's place
    Unusable,     // damaged, or made by a newer version of the game
};

// A file at the pupil's name that the game will not write however often it tries.
inline bool IsRefusal(ClassReach reach) {
    return reach == ClassReach::OthersFile || reach == ClassReach::NotAFile ||
           reach == ClassReach::Unusable;
}

// One line in the pupil's language; empty while nothing is wrong.
QString ClassReachText(ClassReach reach);
