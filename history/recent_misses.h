// The expressions the pupil missed most recently, each once, with their right answers and
// kinds: what a practice sheet asks again.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

#include "core/algebra/expression_kind.h"
#include "history/record_problem.h"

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

// The expression pressed in each pick whose blocks did not belong together (the first when
// both were expressions), as the expressions most often paired wrongly are counted
// (history/history_statistics.h): a pair in its place but out of line was no error of
// algebra. At most `most`, each expression once, from the latest mistake back. An invalid
// connection gives none.
RecentMisses ReadRecentMisses(const QSqlDatabase& db, int most = kPracticeExpressions);
