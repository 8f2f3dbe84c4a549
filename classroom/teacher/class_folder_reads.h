// A class folder read for the teacher: each pupil's figures from their file, the files
// skipped and why, the expressions the class misses most, the errors counted over the
// class, and every pupil's games on one numbered board. Plain values; no window.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "classroom/teacher/pupil_file.h"
#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "core/board/game_ending.h"
#include "history/history_statistics.h"

struct KindShare {
    int pairs = 0;     // taken of the kind
    int mistakes = 0;  // picks of the kind withdrawn

    bool Tried() const { return pairs + mistakes > 0; }
    // The share of right picks, 0 to 1; only for a kind tried.
    double Right() const { return static_cast<double>(pairs) / (pairs + mistakes); }
};

struct PupilFigures {
    QString file;   // "aoki.mojiclass"
    QString name;   // as the window shows it
    int games = 0;  // that ended: neither in play nor interrupted
    int cleared = 0;
    int minutesLastWeek = 0;  // played in games started in the 7 days before the reading
    int pairs = 0;
    int mistakes = 0;
    std::optional<PickError> commonestError;    // none without a mistake
    std::optional<ExpressionKind> weakestKind;  // the lowest share of right picks; none untried
    QDateTime lastGameAt;                       // not valid before the first game
    std::array<KindShare, kExpressionKinds.size()> kinds{};  // indexed by ExpressionKind

    // Nothing before the first pair.
    std::optional<double> MistakesPer100Pairs() const;
};

struct SkippedFile {
    QString file;
    PupilFileFault fault;
};

struct RaceGame {
    QString name;
    QDateTime startedAt;
    GameEnding ending = GameEnding::Closed;
    int seconds = 0;
    int mistakes = 0;
    int undos = 0;
    bool searchUsed = false;
};

struct ClassRace {
    int board = 0;                // 0: no numbered board has been played in the folder
    std::vector<RaceGame> games;  // cleared first, fastest first
};

struct ClassReading {
    bool folderListed = false;            // the folder could be listed at all
    std::vector<PupilFigures> pupils;     // by file name
    std::vector<SkippedFile> skipped;     // by file name
    std::vector<WrongExpression> missed;  // most often first, at most kWrongExpressionsShown
    std::array<int, kPickErrors.size()> errors{};  // over the class, indexed by PickError
    int latestBoard = 0;  // the numbered board started last in the folder; 0: none
    ClassRace race;
};

struct ClassReadingAsk {
    QString folder;
    int board = 0;  // whose race to read; 0: the latest board played
    QDateTime now;  // the end of the last 7 days
    OwnerCheck owner = OwnedByLogin;
    // The name shown for a pupil's login name; the login name itself by default.
    std::function<QString(const QString& login)> nameOf;
};

// Every pupil's file in the folder, each opened for reading only and closed again.
ClassReading ReadClassFolder(const ClassReadingAsk& ask);

// Only the race on ask.board (the latest board played when 0), for a board chosen anew.
ClassRace ReadClassRace(const ClassReadingAsk& ask);
