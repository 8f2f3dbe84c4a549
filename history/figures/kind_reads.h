// The record read by kind of expression, for the review board and the statistics window:
// each kind's pairs and mistakes day by day, the review games, and the error each
// expression is most often missed by.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "history/record/history_rows.h"
#include "history/record/record_problem.h"

// What one day holds of one kind, in every game played that day, whatever its mode or
// ending (a game still in play and an interrupted one included: the picks were made).
struct KindDay {
    // Not valid for the mistakes of an older record whose time is not known (their game's
    // row was never written); such a day comes first.
    QDate day;
    int pairs = 0;                                   // taken, also those taken back later
    std::array<int, kPickErrors.size()> mistakes{};  // indexed by PickError

    bool operator==(const KindDay& o) const {
        return day == o.day && pairs == o.pairs && mistakes == o.mistakes;
    }
};

struct KindHistory {
    std::vector<KindDay> days;  // in order, only the days the kind was picked on
    QDateTime lastMistakeAt;    // not valid when it was never missed, or not when
};

struct KindHistories {
    std::array<KindHistory, kExpressionKinds.size()> byKind;  // indexed by ExpressionKind
    RecordProblem problem;                                    // a query failed: there is no history

    const KindHistory& Of(ExpressionKind kind) const {
        return byKind[static_cast<std::size_t>(kind)];
    }
};

// Mistakes of no kind (two answers) have no place here. An invalid connection gives none.
KindHistories ReadKindHistories(const QSqlDatabase& db);

struct ReviewKind {
    ExpressionKind kind;
    bool missed = false;  // a mistake of the kind was made in the game

    bool operator==(const ReviewKind& o) const { return kind == o.kind && missed == o.missed; }
};

struct ReviewGame {
    QString game;
    QDateTime startedAt;
    GameEnding ending = GameEnding::Closed;
    std::vector<ReviewKind> kinds;  // of the pairs taken in it, in the order of kExpressionKinds
};

struct ReviewGames {
    std::vector<ReviewGame> games;  // in the order played; those with a pair taken
    RecordProblem problem;          // a query failed: there are no games
};

// Every review game, whatever its ending: a kind it leaves unmissed was answered right
// every time it was tried. An invalid connection gives none.
ReviewGames ReadReviewGames(const QSqlDatabase& db);

struct ExpressionError {
    QString expression;
    PickError error = PickError::Other;
    int count = 0;  // of the picks named by it
};

struct CommonestErrors {
    std::vector<ExpressionError> errors;  // in the order asked, those with a mistake
    RecordProblem problem;                // the query failed: there are no errors
};

// For each of `expressions` (texts as the record keeps them), the error its picks that did
// not belong together were most often named by, from either press, as the expressions most
// often paired wrongly are counted (history/figures/history_statistics.h); equal counts go to the
// error tried first (kPickErrors). An invalid connection gives none.
CommonestErrors ReadCommonestErrors(const QSqlDatabase& db, const QStringList& expressions);
