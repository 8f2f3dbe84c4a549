// Where each kind of expression stands, for the statistics window's table by kind: pairs
// taken, mistakes, the commonest error, the strength, and its box of review with the day due.
// Plain values.
#pragma once

#include <QDate>

#include <array>
#include <optional>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "history/record/record_problem.h"

struct KindStanding {
    ExpressionKind kind = ExpressionKind::Like;
    int pairs = 0;
    int mistakes = 0;
    std::optional<PickError> commonestError;  // of every error; nothing when never missed
    std::optional<int> strength;              // 0..100 (core/kind_strength.h); nothing unpicked
    int box = 0;                              // 1..5 as 復習 has it; 0 in no box
    QDate due;                                // not valid in no box
    bool dueNow = false;                      // due on the day asked or before it
};

struct KindStandings {
    std::array<KindStanding, kExpressionKinds.size()> byKind;  // indexed by ExpressionKind
    RecordProblem problem;  // a query failed: there are no standings
};
