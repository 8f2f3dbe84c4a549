// What the teacher keeps of one pupil's file between readings: its games, the tallies of its
// mistakes and pairs, and, for games another file of the pupil holds too, each such game's
// own tallies, so that a game found in two files is counted once.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "core/board/game_ending.h"
#include "core/review/kind_strength.h"

// A game's key as the teacher's reading keeps it: a hash of its text. Two games of one pupil
// with the same hash would count as one, which only the pupil could bring about.
using GameKey = std::uint64_t;
GameKey KeyOfGame(std::string_view text);

struct KindShare {
    int pairs = 0;     // taken of the kind
    int mistakes = 0;  // picks of the kind withdrawn

    bool Tried() const { return pairs + mistakes > 0; }
    // The share of right picks, 0 to 1; only for a kind tried.
    double Right() const { return static_cast<double>(pairs) / (pairs + mistakes); }
    // The share as the teacher reads it, 0 to 100: rounded as a pupil's strength is.
    int RightPercent() const { return RoundedPercent(pairs, pairs + mistakes); }
};

using MissedCounts = std::map<std::pair<QString, QString>, int>;
// Mistakes counted by the kind of their expression and their error.
using KindErrors = std::array<std::array<int, kPickErrors.size()>, kExpressionKinds.size()>;

// The key of a teacher's assignment id, as games carry it; 0 for a game of none.
GameKey KeyOfAssignment(const QString& id);

// Counted over some of a file's mistakes and pairs.
struct Tallies {
    int pairs = 0;
    int mistakes = 0;
    std::array<KindShare, kExpressionKinds.size()> kinds{};  // indexed by ExpressionKind
    std::array<int, kPickErrors.size()> errors{};            // indexed by PickError
    KindErrors kindErrors{};  // the mistakes of an expression's kind, by kind and error
    // The expressions of picks that did not belong together, from either press, with
    // their right answers, as the statistics window counts a pupil's own.
    MissedCounts missed;

    // Adds `other`, or takes it away with `sign` -1.
    void Add(const Tallies& other, int sign = 1);
};

struct KeptGame {
    GameKey key = 0;
    std::int64_t startedAt = 0;  // milliseconds since the epoch
    int seconds = 0;
    GameEnding ending = GameEnding::Closed;
    bool inPlay = false;  // a legacy file's game not ended when it was copied
    bool searchUsed = false;
    int board = 0;
    int undos = 0;
    int mistakes = 0;
    GameKey assignment = 0;  // KeyOfAssignment of the teacher's assignment it was dealt for
};

struct FileFigures {
    std::vector<KeptGame> games;
    std::vector<GameKey> keys;  // of every game named in the file, sorted, once each
    Tallies totals;
    std::unordered_map<GameKey, Tallies> detail;  // of the games asked for
    // A segment's: the segments of the pupil's it was merged from, by name, and its tier.
    QStringList replaces;
    int tier = 0;
    std::int64_t kept = 0;  // bytes of memory, roughly, that the figures take

    bool Holds(GameKey key) const;
};
