// The games that the file older games wrote in place at the pupil's name in the class
// folder holds as ended, read from a checked descriptor as the teacher reads it, so that the
// first publish into a folder leaves them out and no game is counted twice.
#pragma once

#include <QSet>
#include <QString>

#include "files/file_calls.h"

struct LegacyGames {
    enum class Outcome {
        Read,     // `ended` holds what the file holds; none when there is no such file
        Planted,  // someone else's file at the name: none of the pupil's games
        Failed,   // it could not be read now (the folder out of reach): errno in `error`
    };
    Outcome outcome = Outcome::Read;
    QSet<QString> ended;
    int error = 0;
};

// A file that is damaged, not the record's layout, or too long, holds no game for either
// side: nothing is left out for it.
LegacyGames ReadLegacyGames(FileCalls& calls, const QString& path);
