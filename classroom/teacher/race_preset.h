// The numbered board the class window's race opens on, until the teacher chooses one: the
// board the class is playing now rather than the last one anyone touched.
#pragma once

#include <cstdint>

#include "classroom/teacher/class_folder_reads.h"

// How long before the reading a pupil's start still counts as playing the board now.
constexpr std::int64_t kRacePresetWindowMs = 60 * 60 * 1000;

// The board of the numbered assignment in force in the folders of `reading` (the first such
// folder's), before anything the pupils played. Else the numbered board the most pupils of
// `reading` started in the hour before reading.at (a start after it counts too: a pupil's
// clock may run ahead); of boards as many started, the one started latest. With none started
// in that hour, the numbered board started latest; 0 where none was ever started. Every
// preset of the race is chosen here.
int PresetRaceBoard(const ClassReading& reading);
