// The figures the statistics window shows: per level and form the games, clears, times and
// runs of clears, the latest clears, and the expressions most often paired wrongly with the
// error each is most often missed by. Review boards have a row of their own per level: they
// mix the forms, and their times say nothing of a form's. Plain values.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "core/algebra/pick_error.h"
#include "history/record_problem.h"

constexpr int kChartedClears = 30;
constexpr int kWrongExpressionsShown = 10;

struct CategoryFigures {
    int level = 0;
    int form = 0;         // 0 on a review row
    bool review = false;  // the level's review boards, whatever form was chosen
    int games = 0;
    int cleared = 0;
    int bestSeconds = -1;       // -1: nothing cleared yet
    double medianSeconds = -1;  // of the cleared games; a half between two middle times
    int runNow = 0;             // clears in a row up to the latest game
    int runMost = 0;
    std::vector<int> latestClears;  // seconds of the last kChartedClears clears, oldest first
};

struct WrongExpression {
    QString expression;
    QString answer;  // its right answer
    int count = 0;
    std::optional<PickError> error;  // its commonest (history/kind_reads.h)
};

struct RecordFigures {
    // Only those with a game, by level, then form, a level's review row after its forms.
    std::vector<CategoryFigures> categories;
    std::vector<WrongExpression> wrong;  // most often first, at most kWrongExpressionsShown
    RecordProblem problem;               // a query failed: there are no figures
};
