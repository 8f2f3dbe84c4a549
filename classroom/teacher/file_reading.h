// One pupil's file read into the figures the teacher keeps of it, from a database opened on
// its bytes: the layout checked before anything is read, every row checked against what a
// game can write, and the figures kept only when the whole file was read.
#pragma once

#include <QString>

#include <optional>
#include <unordered_set>

#include "classroom/segments/segment_format.h"
#include "classroom/sqlite/checked_database.h"
#include "classroom/teacher/file_figures.h"
#include "classroom/teacher/file_layouts.h"
#include "classroom/teacher/pupil_file.h"

// Past these a file holds more than a pupil's game writes in years: it is too large.
constexpr int kMostGamesInAFile = 100000;
constexpr int kMostKeysInAFile = 200000;
constexpr int kMostMissedInAFile = 20000;

struct FileAsk {
    FolderNameKind kind = FolderNameKind::Segment;  // a segment or a legacy file
    QString login;                                  // whose the file's name says it is
    // Games whose own tallies are kept beside the file's: those another file holds too.
    std::unordered_set<GameKey> detailFor;
};

struct FileReading {
    std::optional<PupilFileFault> fault;
    bool cancelled = false;
    FileFigures figures;  // only without a fault
};

FileReading ReadFileFigures(CheckedDatabase& db, const FileLayouts& layouts, const FileAsk& ask);
