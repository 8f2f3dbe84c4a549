// A class folder read for the teacher, or the folders of a year group: each pupil's figures
// summed over their files, the files left out and why, the expressions the class misses
// most, the errors counted over the class, and every pupil's games on one numbered board.
// Plain values; no window.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "classroom/assignment/assignment_file.h"
#include "classroom/teacher/file_figures.h"
#include "classroom/teacher/pupil_file.h"
#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "core/board/game_ending.h"
#include "history/figures/record_figures.h"

struct PupilFigures {
    QString login;   // as the files' names write it, whole
    int folder = 0;  // of ClassReading::folders
    int games = 0;   // that ended: neither in play nor interrupted
    int cleared = 0;
    int minutesLastWeek = 0;  // played in games started in the 7 days before the reading
    int pairs = 0;
    int mistakes = 0;
    std::optional<PickError> commonestError;  // none without a mistake
    // The lowest share of right picks; none untried, nor while every kind tried reads 100 %.
    std::optional<ExpressionKind> weakestKind;
    QDateTime lastGameAt;                                    // not valid before the first game
    std::array<KindShare, kExpressionKinds.size()> kinds{};  // indexed by ExpressionKind

    // Nothing before the first pair.
    std::optional<double> MistakesPer100Pairs() const;
};

// A file of the folder that is not read, or is read no more: never one that is.
struct SkippedFile {
    int folder = 0;
    QString file;  // its name in the folder
    PupilFileFault fault = PupilFileFault::Damaged;
    QString owner;  // the login of the user who made it, for a file not the pupil's own
};

struct RaceGame {
    QString login;
    int folder = 0;
    int board = 0;
    QDateTime startedAt;
    GameEnding ending = GameEnding::Closed;
    int seconds = 0;
    int mistakes = 0;
    int undos = 0;
    bool searchUsed = false;
    GameKey assignment = 0;  // KeyOfAssignment of the assignment it was dealt for
};

// A numbered board a pupil started, with the latest start of theirs on it, in milliseconds
// since the epoch: games in play and those given up as well as those that ended.
struct BoardStarted {
    int board = 0;
    std::int64_t at = 0;
};
using BoardsStarted = std::vector<BoardStarted>;  // a pupil's, each board once, by board

struct ClassRace {
    int board = 0;                // 0: no numbered board has been played in the folders
    std::vector<RaceGame> games;  // cleared first, fastest first
};

struct ClassFolder {
    QString path;
    QString name;         // the class, as its column shows it: the folder's own name
    bool listed = false;  // the folder could be listed at the latest reading
};

// What a class, or the whole year group, counts over its pupils.
struct ClassTotals {
    MissedCounts missed;
    std::array<int, kPickErrors.size()> errors{};
    KindErrors kindErrors{};
};

struct ClassReading {
    std::vector<ClassFolder> folders;
    int chosenFolder = -1;      // the one class of a year group this reading holds; -1 for all
    bool folderListed = false;  // every folder could be listed
    std::vector<PupilFigures> pupils;     // by folder, then by login
    std::vector<SkippedFile> skipped;     // by folder, then by file name
    int skippedNotShown = 0;              // files left out beyond those listed
    std::vector<WrongExpression> missed;  // most often first, at most kWrongExpressionsShown
    std::array<int, kPickErrors.size()> errors{};  // over the pupils, indexed by PickError
    KindErrors kindErrors{};                       // over the pupils, by kind and error
    // The assignment file of each folder as the latest reading found it.
    std::vector<AssignmentLook> assignments;
    // The games dealt for the assignment in force in each pupil's folder.
    ClassRace assignmentRace;
    QDateTime at;         // the time the last 7 days and the race's last hour end at
    int presetBoard = 0;  // the board the race opens on (PresetRaceBoard); 0: none played
    ClassRace race;
    // Whether every file was read: false while the first figures arrive, and when a
    // reading was called off.
    bool complete = false;
    int filesRead = 0;
    int filesToRead = 0;

    // Each pupil's games on numbered boards, and the numbered boards they started, as
    // pupils; each class's totals, as folders.
    std::vector<std::shared_ptr<const std::vector<RaceGame>>> numbered;
    std::vector<std::shared_ptr<const BoardsStarted>> boardsStarted;
    std::vector<std::shared_ptr<const std::vector<RaceGame>>> assigned;  // games of assignments
    std::vector<std::shared_ptr<const ClassTotals>> folderTotals;
};

// The same reading with only the pupils, files and figures of folder `folder`, and its race
// on `board` (the class's preset board when 0).
ClassReading OneClass(const ClassReading& reading, int folder, int board);
// The race on `board` over the pupils of `reading`: on its preset board when 0.
ClassRace RaceOf(const ClassReading& reading, int board);
// The assignment in force in folder `folder` at reading.at; none where its file is missing,
// refused or past its time.
const Assignment* AssignmentInForce(const ClassReading& reading, int folder);
// The pupils' games dealt for the assignment in force in their own folder, cleared first,
// fastest first, as a race's; its board is the assignment's number, 0 for a class review.
ClassRace AssignmentRaceOf(const ClassReading& reading);
// The ten expressions missed most in `counts`, most often first; of equal counts the
// expression first in text order.
std::vector<WrongExpression> MostMissed(const MissedCounts& counts);
// The class's name of each of `folders`: the folder's own name, or its whole path where two
// folders share a name.
QStringList ClassNames(const QStringList& folders);

struct ClassReadingAsk {
    QString folder;
    QStringList folders;  // a year group's, in place of `folder`
    int board = 0;        // whose race to read; 0: the preset board (PresetRaceBoard)
    QDateTime now;        // the end of the last 7 days and of the race's last hour
    OwnerCheck owner = OwnedByLogin;
    OwnerName ownerName = LoginOfUser;
    GroupMember member = IsGroupMember;  // who may set an assignment: the folder's group
};

// Every pupil's file in the folders, each read once, as a class window reads them.
ClassReading ReadClassFolder(const ClassReadingAsk& ask);

// Only the race on ask.board (the preset board when 0).
ClassRace ReadClassRace(const ClassReadingAsk& ask);
