/*
 * Reads three things from the record by SQL: the daily counts of each expression kind, the review
 * games with the kinds missed in them, and the commonest error for given expressions. The public
 * functions share Prepare and Run, which pass a failure up as a QSqlError; it becomes the problem
 * of an otherwise empty result, so no partial figures are returned. The first two reads combine
 * stored tallies with the mistakes written after them, so both depend on the same condition for
 * what is uncounted. A connection that is not open gives an empty result with no problem set.
 */
#include "history/figures/kind_reads.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace {

bool Open(const QSqlDatabase& db) {
    return db.isValid() && db.isOpen();
}

// Forward-only has to be set before the query is prepared. It spares the driver from caching rows,
// and limits the callers to stepping with next(), as Run does.
bool Prepare(QSqlQuery& q, const QString& statement, QSqlError& error) {
    q.setForwardOnly(true);
    if (q.prepare(statement))
        return true;
    error = q.lastError();
    return false;
}

// Runs a prepared query to its end, row by row; false, with the error, at any step that
// fails.
bool Run(QSqlQuery& q, QSqlError& error, const std::function<void(const QSqlQuery&)>& row) {
    if (!q.exec()) {
        error = q.lastError();
        return false;
    }
    while (q.next())
        row(q);
    // next() returns false both at the end of the rows and on an error, so only the error tells a
    // full read from one cut short.
    error = q.lastError();
    return !error.isValid();
}

// For statements with no values to bind. ReadCommonestErrors binds between the two steps and so
// calls Prepare and Run itself.
bool RunStatement(const QSqlDatabase& db, const QString& statement, QSqlError& error,
                  const std::function<void(const QSqlQuery&)>& row) {
    QSqlQuery q(db);
    return Prepare(q, statement, error) && Run(q, error, row);
}

// The pick of a pair taken among the tallies, beside the error codes of mistakes.
const char kPairPick[] = "pair";

// A kind's days as the file keeps them, "2026-12-25", in order; "" for a time not known.
using Days = std::map<QString, KindDay>;
using DaysByKind = std::array<Days, kExpressionKinds.size()>;
using LastTimes = std::array<QString, kExpressionKinds.size()>;

// Finds or creates the entry, and sets the date when it is new. The text "" parses to no date, so
// that entry keeps an invalid day. The kind serves as an array index here, so its values have to
// stay within the size of kExpressionKinds.
KindDay& DayOf(DaysByKind& days, ExpressionKind kind, const QString& day) {
    KindDay& d = days[static_cast<std::size_t>(kind)][day];
    if (!d.day.isValid())
        d.day = QDate::fromString(day, Qt::ISODate);
    return d;
}

// The mistakes written since the latest pair are not counted in the tallies yet.
const char kUncounted[] = "id > coalesce((SELECT mistake FROM kind_days_upto), 0) AND kind <> ''";

// The tallies and the mistakes not in them yet, as rows of kind, day, pick, count and the
// latest time.
bool ReadDays(const QSqlDatabase& db, DaysByKind& days, LastTimes& lastMistakes, QSqlError& error) {
    // The two halves cover different mistakes, so their counts can be added. With the mark at id
    // 40, a tally of 3 and mistakes 41 and 42 of the same kind, day and error arrive as rows of 3
    // and 2 and make 5. UNION ALL is needed because a plain UNION would merge two rows that happen
    // to be equal. Without a mark, the count starts from id 0.
    return RunStatement(
        db,
        QStringLiteral("SELECT kind, day, pick, n, last_at FROM kind_days"
                       " UNION ALL"
                       " SELECT kind, substr(at, 1, 10), error, count(*), max(at) FROM mistakes"
                       " WHERE %1 GROUP BY 1, 2, 3")
            .arg(QLatin1String(kUncounted)),
        error, [&](const QSqlQuery& row) {
            const std::optional<ExpressionKind> kind = KindOfCodeText(row.value(0).toString());
            if (!kind)
                return;
            KindDay& day = DayOf(days, *kind, row.value(1).toString());
            const QString pick = row.value(2).toString();
            const int n = row.value(3).toInt();
            // Tested before the error lookup because "pair" is not an error code. Returning here
            // also keeps the times of pairs out of lastMistakes.
            if (pick == QLatin1String(kPairPick)) {
                day.pairs += n;
                return;
            }
            day.mistakes[static_cast<std::size_t>(ErrorOfCodeText(pick))] += n;
            // Times in the file's one form compare as texts do.
            QString& last = lastMistakes[static_cast<std::size_t>(*kind)];
            const QString at = row.value(4).toString();
            if (at > last)
                last = at;
        });
}

}  // namespace

KindHistories ReadKindHistories(const QSqlDatabase& db) {
    KindHistories histories;
    if (!Open(db))
        return histories;
    DaysByKind days;
    LastTimes lastMistakes;
    QSqlError error;
    if (!ReadDays(db, days, lastMistakes, error)) {
        KindHistories none;
        none.problem = ProblemOf(error, db.databaseName());
        return none;
    }
    // `days`, `lastMistakes` and `byKind` share the kind as their index. The map yields its days
    // from oldest to newest, with the entry for an unknown time first, since "" sorts before any
    // date.
    for (std::size_t k = 0; k < days.size(); ++k) {
        for (auto& [text, day] : days[k])
            histories.byKind[k].days.push_back(day);
        // A kind with no mistakes still has an empty text here, which gives an invalid time.
        histories.byKind[k].lastMistakeAt = QDateTime::fromString(lastMistakes[k], Qt::ISODate);
    }
    return histories;
}

namespace {

using KindsMissed = std::set<std::pair<QString, ExpressionKind>>;

// Collects the misses that the stored flags in review_kinds may not show yet, as pairs of game and
// kind. ReadReviewKinds looks them up, so this has to run first.
bool ReadUncountedMisses(const QSqlDatabase& db, KindsMissed& missed, QSqlError& error) {
    return RunStatement(
        db,
        QStringLiteral("SELECT DISTINCT game, kind FROM mistakes WHERE %1")
            .arg(QLatin1String(kUncounted)),
        error, [&](const QSqlQuery& row) {
            if (const std::optional<ExpressionKind> kind = KindOfCodeText(row.value(1).toString()))
                missed.insert({row.value(0).toString(), *kind});
        });
}

// Builds one ReviewGame from the adjacent rows of a game: rows for game A, A and B give two
// entries, with two kinds and one. This relies on ORDER BY g.id, without which a game's rows could
// be scattered and open several entries. The join leaves out kinds whose game has no row in games.
bool ReadReviewKinds(const QSqlDatabase& db, const KindsMissed& uncounted,
                     std::vector<ReviewGame>& games, QSqlError& error) {
    return RunStatement(
        db,
        QStringLiteral("SELECT g.game, g.started_at, g.ending, r.kind, r.missed"
                       " FROM review_kinds r JOIN games g ON g.game = r.game"
                       " WHERE r.pairs > 0 ORDER BY g.id"),
        error, [&](const QSqlQuery& row) {
            const std::optional<ExpressionKind> kind = KindOfCodeText(row.value(3).toString());
            if (!kind)
                return;
            const QString game = row.value(0).toString();
            if (games.empty() || games.back().game != game) {
                ReviewGame g;
                g.game = game;
                g.startedAt = QDateTime::fromString(row.value(1).toString(), Qt::ISODate);
                EndingFromCode(row.value(2).toString(), g.ending);
                games.push_back(std::move(g));
            }
            // Either source is enough: the stored flag, or a mistake newer than the tallies.
            const bool missed = row.value(4).toInt() != 0 || uncounted.count({game, *kind}) > 0;
            games.back().kinds.push_back({*kind, missed});
        });
}

}  // namespace

ReviewGames ReadReviewGames(const QSqlDatabase& db) {
    ReviewGames review;
    if (!Open(db))
        return review;
    KindsMissed missed;
    QSqlError error;
    // The second read is skipped if the first fails. Games gathered before a failure are dropped
    // with `review`, as a fresh result is returned.
    if (!ReadUncountedMisses(db, missed, error) ||
        !ReadReviewKinds(db, missed, review.games, error))
        return {{}, ProblemOf(error, db.databaseName())};
    // The query orders only by game, so the kinds within one are put in enum order here.
    for (ReviewGame& g : review.games)
        std::sort(g.kinds.begin(), g.kinds.end(),
                  [](const ReviewKind& a, const ReviewKind& b) { return a.kind < b.kind; });
    return review;
}

namespace {

// The most, or of equal counts the error tried first; nothing when there are none.
std::optional<ExpressionError> Commonest(
    const QString& expression, const std::map<std::pair<QString, PickError>, int>& counts) {
    // Walks kPickErrors rather than the map, so the result does not depend on the map's order and
    // an error outside that list is not chosen. Counts of 2, 3 and 3 give the second error, since
    // a later one has to be strictly greater.
    std::optional<ExpressionError> most;
    for (PickError error : kPickErrors) {
        const auto found = counts.find({expression, error});
        if (found != counts.end() && (!most || found->second > most->count))
            most = ExpressionError{expression, error, found->second};
    }
    return most;
}

}  // namespace

CommonestErrors ReadCommonestErrors(const QSqlDatabase& db, const QStringList& expressions) {
    CommonestErrors commonest;
    // An empty list has to stop here, as it would leave the IN clauses with no marks.
    if (!Open(db) || expressions.isEmpty())
        return commonest;
    // One mark per expression, so that the texts are bound as values and need no quoting in the
    // SQL.
    QStringList marks;
    for (qsizetype i = 0; i < expressions.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(db);
    QSqlError error;
    // A mistake is counted under either of its two expressions that has an answer, so one with
    // both answered can add to two counts. arg() fills both places of %1 with the same marks.
    if (!Prepare(
            q,
            QStringLiteral("SELECT text, error, count(*) FROM ("
                           " SELECT first_text AS text, error FROM mistakes"
                           "  WHERE reason = ? AND first_answer <> '' AND first_text IN (%1)"
                           " UNION ALL"
                           " SELECT second_text, error FROM mistakes"
                           "  WHERE reason = ? AND second_answer <> '' AND second_text IN (%1))"
                           " GROUP BY text, error")
                .arg(marks.join(QStringLiteral(", "))),
            error))
        return {{}, ProblemOf(error, db.databaseName())};
    // The values are bound by position, so they follow the statement: the reason and then the
    // expressions, once for each half. Two expressions make six values.
    for (int press = 0; press < 2; ++press) {
        q.addBindValue(ReasonCode(PickRefusal::Tags));
        for (const QString& e : expressions)
            q.addBindValue(e);
    }
    std::map<std::pair<QString, PickError>, int> counts;
    const bool read = Run(q, error, [&](const QSqlQuery& row) {
        // Added rather than assigned, so that code texts which ErrorOfCodeText reads as the same
        // error are summed.
        counts[{row.value(0).toString(), ErrorOfCodeText(row.value(1).toString())}] +=
            row.value(2).toInt();
    });
    if (!read)
        return {{}, ProblemOf(error, db.databaseName())};
    // Results follow the order of `expressions`, but one without a counted error is left out. The
    // list can therefore be shorter than the input, and its entries are matched by their
    // expression and not by index.
    for (const QString& e : expressions)
        if (const std::optional<ExpressionError> most = Commonest(e, counts))
            commonest.errors.push_back(*most);
    return commonest;
}
