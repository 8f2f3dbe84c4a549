#include "history/figures/recent_misses.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "history/record/history_rows.h"

namespace {

// Of a mistake's two blocks, the expression is the one with a right answer.
MissedExpression MissOf(const QSqlQuery& row) {
    const bool firstIsExpression = !row.value(1).toString().isEmpty();
    const int text = firstIsExpression ? 0 : 2;
    return {row.value(text).toString(), row.value(text + 1).toString(),
            KindOfCodeText(row.value(4).toString())};
}

}  // namespace

// Read from the latest mistake back, stopping at the `most`th expression: a record that
// has kept every mistake for years is read no further than the sheet needs.
RecentMisses ReadRecentMisses(const QSqlDatabase& db, int most) {
    RecentMisses misses;
    if (!db.isValid() || !db.isOpen() || most <= 0)
        return misses;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool prepared = q.prepare(QStringLiteral(
        "SELECT first_text, first_answer, second_text, second_answer, kind FROM mistakes"
        " WHERE reason = ? AND (first_answer <> '' OR second_answer <> '') ORDER BY id DESC"));
    if (prepared) {
        q.addBindValue(ReasonCode(PickRefusal::Tags));
        q.exec();
    }
    QSet<QString> seen;
    while (static_cast<int>(misses.expressions.size()) < most && q.next()) {
        MissedExpression miss = MissOf(q);
        if (seen.contains(miss.expression))
            continue;
        seen.insert(miss.expression);
        misses.expressions.push_back(std::move(miss));
    }
    if (q.lastError().isValid())
        return {{}, ProblemOf(q.lastError(), db.databaseName())};
    return misses;
}
