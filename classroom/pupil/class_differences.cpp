/*
 * Finds the games a catch-up must copy by boiling each one down to a comparable string.
 * ReadGameLines runs on each database in turn, joining a game's columns with its counts of
 * mistakes and pairs; GamesToVisit then matches the two lists by game.
 */
#include "classroom/pupil/class_differences.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "history/history_rows.h"

namespace {

// Rows are counted before the join: joined directly, 2 mistakes and 3 pairs would make 6 rows of
// one game.
const char kGameLines[] =
    "SELECT g.*, coalesce(m.n, 0), coalesce(p.n, 0) FROM games g"
    " LEFT JOIN (SELECT game, count(*) AS n FROM mistakes GROUP BY game) m ON m.game = g.game"
    " LEFT JOIN (SELECT game, count(*) AS n FROM pairs GROUP BY game) p ON p.game = g.game"
    " ORDER BY g.id";

}  // namespace

bool ReadGameLines(const QSqlDatabase& db, std::vector<GameLine>& lines, QSqlError& error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(kGameLines))) {
        error = query.lastError();
        return false;
    }
    const QSqlRecord columns = query.record();
    const int id = columns.indexOf(QStringLiteral("id"));
    const int game = columns.indexOf(QStringLiteral("game"));
    const int ending = columns.indexOf(QStringLiteral("ending"));
    while (query.next()) {
        GameLine l;
        l.game = query.value(game).toString();
        l.inPlay = query.value(ending).toString() == InPlayCode();
        QStringList values;
        // Each file numbers its own rows, so with the id equal games would look different.
        for (int i = 0; i < columns.count(); ++i)
            if (i != id)
                values << query.value(i).toString();
        // Without a separator, 1 and 23 would read the same as 12 and 3.
        l.line = values.join(QChar(0x1f));
        lines.push_back(l);
    }
    // next() is false at the end and on an error alike; unchecked, a broken reading would pass for
    // a shorter record.
    if (query.lastError().isValid()) {
        error = query.lastError();
        return false;
    }
    return true;
}

// A row still in play that the own record no longer has was a board given up untouched.
// A game that ended stays, also when the pupil erases the own record, which is theirs.
std::vector<QString> GamesToVisit(const std::vector<GameLine>& own,
                                  const std::vector<GameLine>& copy) {
    QHash<QString, QString> copied;
    for (const GameLine& l : copy)
        copied.insert(l.game, l.line);
    QSet<QString> owned;
    std::vector<QString> games;
    for (const GameLine& l : own) {
        owned.insert(l.game);
        const auto same = copied.constFind(l.game);
        if (same == copied.cend() || *same != l.line)
            games.push_back(l.game);
    }
    // Visiting these removes them from the copy, as there are no own rows to put back.
    for (const GameLine& l : copy)
        if (l.inPlay && !owned.contains(l.game))
            games.push_back(l.game);
    return games;
}
