/*
 * Finds the games above a folder's mark that can be published now, and works out how far the mark
 * may move. Reading runs in a fixed order: the claims first, then the games, which are sorted into
 * chosen and unsettled, then the mistakes and pairs, which are picked by those two sets. The mark
 * moves only over an unbroken run of settled rows, so a game passed by while in play is met again
 * next time. AnythingToPublish asks a cheaper yes or no question of the same tables.
 */
#include "classroom/pupil/unpublished_games.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <vector>

#include "classroom/pupil/row_values.h"
#include "history/history_rows.h"

namespace {

using EachRow = std::function<void(const QSqlQuery&)>;

bool Select(const QSqlDatabase& db, const QString& statement, const QVariantList& values,
            const EachRow& each) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return false;
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        return false;
    while (query.next())
        each(query);
    // next() answers false at the end of the rows and on an error alike, so the error is looked at
    // to tell a full reading from one broken off.
    return !query.lastError().isValid();
}

// The columns after the row's number.
ColumnValue After(const QSqlQuery& q) {
    // Holds the query by reference, so it gives the values of the row the query stands on and must
    // be used before the next one is fetched.
    return [&q](int column) { return q.value(column + 1); };
}

// A record emptied since the mark numbers its rows from 1 again: its game there is another,
// or there is none, and every row is read from the start.
bool EmptiedSince(const QSqlDatabase& db, const FolderMark& mark, bool& emptied) {
    emptied = false;
    // With no game marked yet there is nothing to compare, and reading starts from the first row
    // anyway.
    if (mark.games == 0)
        return true;
    QString there;
    if (!Select(db, QStringLiteral("SELECT game FROM games WHERE id = ?"), {mark.games},
                [&](const QSqlQuery& q) { there = q.value(0).toString(); }))
        return false;
    emptied = there != mark.game;
    return true;
}

// `settled` says whether the mark may pass this row: the game is claimed already, left out, or
// chosen in this reading.
struct GameAbove {
    qint64 id = 0;
    QString game;
    bool settled = false;
};

class Reading {
  public:
    Reading(const QSqlDatabase& db, const UnpublishedAsk& ask, Unpublished& found)
        : db_(db), ask_(ask), found_(found) {}

    bool Run() {
        bool emptied = false;
        if (!EmptiedSince(db_, ask_.mark, emptied))
            return false;
        // Only `known` is kept; all three row numbers go back to 0. Games already published are
        // still passed over, because ReadClaims looks them up by name and not by number.
        FolderMark from = emptied ? FolderMark{ask_.mark.known, 0, QString(), 0, 0} : ask_.mark;
        found_.mark = from;
        // ReadGames needs the claims, and the last two need the sets that ReadGames fills; in
        // another order rows would be missed or the marks would move too far.
        return ReadClaims() && ReadGames(from) && ReadMistakes(from) && ReadPairs(from);
    }

  private:
    bool ReadClaims() {
        return Select(db_, QStringLiteral("SELECT game FROM class_published WHERE folder = ?"),
                      {ask_.folder},
                      [&](const QSqlQuery& q) { claimed_.insert(q.value(0).toString()); });
    }

    void Take(const QSqlQuery& q) {
        GameAbove above{q.value(0).toLongLong(), q.value(1).toString(), true};
        // Column 0 is the row's number, so this is the eighth of GameColumns() and must stay the
        // ending if those columns change.
        const bool ended = q.value(8).toString() != InPlayCode();
        if (!ended || ask_.inPlay.contains(above.game))
            above.settled = false;
        else if (claimed_.contains(above.game))
            above.settled = true;
        else if (ask_.legacy.contains(above.game))
            found_.leftOut << above.game;
        else if (static_cast<int>(found_.rows.games.size()) < ask_.most) {
            bool exact = true;
            found_.rows.games.push_back(GameOfValues(After(q), exact));
            chosen_.insert(above.game);
        } else {
            above.settled = false;
            found_.more = true;
        }
        if (!above.settled)
            unsettled_.insert(above.game);
        // Once stopped, the mark stays, though later games are still chosen. With the mark at 10,
        // row 11 claimed, 12 in play and 13 newly ended, 13 is chosen but the mark ends at 11. The
        // next reading starts at 12 again and passes 13 by once it is claimed.
        stopped_ = stopped_ || !above.settled;
        if (!stopped_) {
            found_.mark.games = above.id;
            found_.mark.game = above.game;
        }
    }

    bool ReadGames(const FolderMark& from) {
        return Select(
            db_,
            QStringLiteral("SELECT id, %1 FROM games WHERE id > ? ORDER BY id").arg(GameColumns()),
            {from.games}, [&](const QSqlQuery& q) { Take(q); });
    }

    // A row of a game still unsettled stops the mark: the rows before it are settled.
    template <typename Row>
    bool ReadRowsOf(const QString& table, const QString& columns, qint64 from, qint64& mark,
                    Row (*rowOf)(const ColumnValue&, bool&), std::vector<Row>& rows) {
        // Each table stops by itself, as its rows have their own numbers. Rows of chosen games
        // after the stop are still taken, and those of claimed games are passed without being
        // taken.
        bool stopped = false;
        return Select(
            db_,
            QStringLiteral("SELECT id, %1 FROM %2 WHERE id > ? ORDER BY id").arg(columns, table),
            {from}, [&](const QSqlQuery& q) {
                const QString game = q.value(1).toString();
                if (chosen_.contains(game)) {
                    bool exact = true;
                    rows.push_back(rowOf(After(q), exact));
                }
                stopped = stopped || unsettled_.contains(game);
                if (!stopped)
                    mark = q.value(0).toLongLong();
            });
    }

    bool ReadMistakes(const FolderMark& from) {
        return ReadRowsOf(QStringLiteral("mistakes"), MistakeColumns(), from.mistakes,
                          found_.mark.mistakes, MistakeOfValues, found_.rows.mistakes);
    }

    bool ReadPairs(const FolderMark& from) {
        return ReadRowsOf(QStringLiteral("pairs"), PairColumns(), from.pairs, found_.mark.pairs,
                          PairOfValues, found_.rows.pairs);
    }

    const QSqlDatabase& db_;
    const UnpublishedAsk& ask_;
    Unpublished& found_;
    QSet<QString> claimed_;
    QSet<QString> chosen_;
    QSet<QString> unsettled_;
    bool stopped_ = false;
};

}  // namespace

// One reading of the record, so that a game written meanwhile is seen whole or not at all.
bool ReadUnpublished(const QSqlDatabase& db, const UnpublishedAsk& ask, Unpublished& found) {
    found = Unpublished();
    // transaction() is not const, and a copy of a QSqlDatabase stands for the same connection, so
    // the queries made through `db` run inside this transaction.
    QSqlDatabase reader = db;
    if (!reader.transaction())
        return false;
    const bool read = Reading(db, ask, found).Run();
    // Ends the transaction after a failed reading too; nothing was written in it, so there is
    // nothing to roll back.
    reader.commit();
    if (!read)
        found = Unpublished();
    return read;
}

// At most two games are in play: the one played and the one whose last rows are on their way.
bool AnythingToPublish(const QSqlDatabase& db, const QString& folder, const QStringList& inPlay) {
    bool any = false;
    FolderMark mark;
    const bool read =
        Select(db,
               QStringLiteral("SELECT games_id, game FROM class_published_upto WHERE folder = ?"),
               {folder},
               [&](const QSqlQuery& q) {
                   mark = {true, q.value(0).toLongLong(), q.value(1).toString(), 0, 0};
               }) &&
        Select(db,
               QStringLiteral("SELECT 1 FROM class_segments WHERE folder = ? AND state <> ?"
                              " LIMIT 1"),
               {folder, QStringLiteral("published")}, [&](const QSqlQuery&) { any = true; });
    bool emptied = false;
    // Every doubt counts as yes: a failed reading, a folder with no mark, a segment not yet
    // published, or a record emptied since.
    if (!read || !mark.known || any || !EmptiedSince(db, mark, emptied) || emptied)
        return true;
    // With the mark at 11, game 12 in play and 13 claimed, no row is left and the answer is no;
    // were 13 not claimed, it would be yes.
    Select(db,
           QStringLiteral(
               "SELECT 1 FROM games g WHERE g.id > ? AND g.ending <> ? AND g.game NOT IN (?, ?)"
               " AND NOT EXISTS (SELECT 1 FROM class_published c"
               " WHERE c.folder = ? AND c.game = g.game) LIMIT 1"),
           {mark.games, InPlayCode(), inPlay.value(0, QStringLiteral("")),
            inPlay.value(1, QStringLiteral("")), folder},
           [&](const QSqlQuery&) { any = true; });
    return any;
}
