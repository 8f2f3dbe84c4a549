// The expressions the pupil missed most recently, each once, with their right answers and
// kinds: what a practice sheet asks again. Plain values.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "core/algebra/expression_kind.h"
#include "history/record/record_problem.h"

constexpr int kPracticeExpressions = 20;

struct MissedExpression {
    QString expression;  // as the board showed it
    QString answer;      // its right answer
    // None for a mistake of an older record whose texts could not be read as an expression.
    std::optional<ExpressionKind> kind;

    bool operator==(const MissedExpression& o) const {
        return expression == o.expression && answer == o.answer && kind == o.kind;
    }
};

struct RecentMisses {
    std::vector<MissedExpression> expressions;  // the latest missed first
    RecordProblem problem;                      // the query failed: there are none
};
