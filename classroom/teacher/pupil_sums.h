// One pupil's figures summed over the files of theirs that are kept, each game once: the
// first file, in the order given, that holds a game counts it, and every later one takes its
// own tallies of that game away again.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "classroom/teacher/class_folder_reads.h"
#include "classroom/teacher/file_figures.h"

struct PupilSums {
    PupilFigures figures;  // all but the minutes of the last 7 days
    ClassTotals totals;
    // The start and the seconds of each game counted, by start, each with the seconds of
    // those that started after it: the minutes of any 7 days without adding them up again.
    std::vector<std::pair<std::int64_t, std::int64_t>> playedFrom;
    std::shared_ptr<const std::vector<RaceGame>> numbered;  // ended games on numbered boards
    std::shared_ptr<const BoardsStarted> boardsStarted;
    std::shared_ptr<const std::vector<RaceGame>> assigned;  // ended games of assignments
};

PupilSums SumPupil(const QString& login, int folder, const std::vector<const FileFigures*>& files);

// The minutes played in games started at `since` (milliseconds since the epoch) or later,
// rounded to the nearest.
int MinutesSince(const PupilSums& sums, std::int64_t since);

// For each of `files`, in the same order, the games of its own that a file before it holds:
// those whose own tallies it must keep.
std::vector<std::unordered_set<GameKey>> DetailNeeded(const std::vector<const FileFigures*>& files);
// Whether `figures` keeps the tallies of every game of `needed`.
bool KeepsDetail(const FileFigures& figures, const std::unordered_set<GameKey>& needed);
