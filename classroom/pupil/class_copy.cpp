#include "classroom/pupil/class_copy.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>

#include "classroom/pupil/class_differences.h"
#include "classroom/pupil/class_file.h"
#include "history/history_database.h"
#include "history/history_rows.h"

namespace {

// Each transaction on a file server is a round of flushes; a long catch-up keeps what it
// has copied when the folder goes away in the middle.
// SQLite takes up to 32766 values to a statement; a chunk's rows are held in memory.
constexpr std::size_t kGamesPerTransaction = 200;

const char* const kTables[] = {"games", "mistakes", "pairs"};
constexpr int kTableCount = 3;

// The tallies the pairs' trigger keeps count the rows of games that go: they are taken back
// first, so that each game's copy is counted once. The mistakes counted so far end at the
// latest one left, so that the copies' mistakes, numbered after it, are counted again. `%1`
// stands for the games' placeholders.
const char* const kForgetGames[] = {
    "UPDATE kind_days SET n = kind_days.n - d.c FROM"
    " (SELECT kind, substr(at, 1, 10) AS day, count(*) AS c FROM pairs"
    "  WHERE game IN (%1) AND kind <> '' GROUP BY 1, 2) AS d"
    " WHERE kind_days.kind = d.kind AND kind_days.day = d.day AND kind_days.pick = 'pair'",
    "UPDATE kind_days SET n = kind_days.n - d.c FROM"
    " (SELECT kind, substr(at, 1, 10) AS day, error, count(*) AS c FROM mistakes"
    "  WHERE game IN (%1) AND kind <> '' AND id <= (SELECT mistake FROM kind_days_upto)"
    "  GROUP BY 1, 2, 3) AS d"
    " WHERE kind_days.kind = d.kind AND kind_days.day = d.day AND kind_days.pick = d.error",
    "DELETE FROM review_kinds WHERE game IN (%1)",
    "DELETE FROM mistakes WHERE game IN (%1)",
    "DELETE FROM pairs WHERE game IN (%1)",
    "DELETE FROM games WHERE game IN (%1)",
    "DELETE FROM kind_days WHERE n <= 0",
    "UPDATE kind_days_upto SET mistake ="
    " min(mistake, coalesce((SELECT max(id) FROM mistakes), 0))",
    nullptr,
};

QString Placeholders(std::size_t n) {
    QStringList marks;
    for (std::size_t i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// A game's rows as the own record has them, every column but the row's number.
struct GameRows {
    bool found = false;
    bool inPlay = false;
    std::vector<std::vector<QVariant>> tables[kTableCount];
};

struct Columns {
    QStringList of[kTableCount];
};

Columns ColumnsOf(const QSqlDatabase& db) {
    Columns c;
    for (int t = 0; t < kTableCount; ++t) {
        const QSqlRecord record = db.record(QLatin1String(kTables[t]));
        for (int i = 0; i < record.count(); ++i)
            if (record.fieldName(i) != QStringLiteral("id"))
                c.of[t] << record.fieldName(i);
    }
    return c;
}

// The rows of all `games` in one reading of each table: the record has no index by game,
// and a reading per game would go through every pair of the record each time.
bool ReadGames(const QSqlDatabase& own, const Columns& columns, const std::vector<QString>& games,
               std::vector<GameRows>& rows, QSqlError& error) {
    QHash<QString, std::size_t> index;
    for (std::size_t i = 0; i < games.size(); ++i)
        index.insert(games[i], i);
    rows.assign(games.size(), GameRows());
    for (int t = 0; t < kTableCount; ++t) {
        QSqlQuery query(own);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT game, %1 FROM %2 WHERE game IN (%3) ORDER BY id")
                          .arg(columns.of[t].join(QStringLiteral(", ")), QLatin1String(kTables[t]),
                               Placeholders(games.size())));
        for (const QString& game : games)
            query.addBindValue(game);
        if (!query.exec()) {
            error = query.lastError();
            return false;
        }
        while (query.next()) {
            std::vector<QVariant> row;
            for (int i = 1; i <= columns.of[t].size(); ++i)
                row.push_back(query.value(i));
            rows[index.value(query.value(0).toString())].tables[t].push_back(std::move(row));
        }
        if (query.lastError().isValid()) {
            error = query.lastError();
            return false;
        }
    }
    for (GameRows& r : rows)
        r.found = !r.tables[0].empty();
    return true;
}

bool ForgetGames(QSqlDatabase& copy, const std::vector<QString>& games, QSqlError& error) {
    const QString marks = Placeholders(games.size());
    for (const char* const* s = kForgetGames; *s != nullptr; ++s) {
        const QString statement = QString::fromLatin1(*s);
        QSqlQuery query(copy);
        query.prepare(statement.contains(QStringLiteral("%1")) ? statement.arg(marks) : statement);
        if (statement.contains(QStringLiteral("%1")))
            for (const QString& game : games)
                query.addBindValue(game);
        if (!query.exec()) {
            error = query.lastError();
            return false;
        }
    }
    return true;
}

bool InsertRows(QSqlDatabase& db, const Columns& columns, const GameRows& rows, QSqlError& error) {
    for (int t = 0; t < kTableCount; ++t) {
        QStringList marks;
        for (int i = 0; i < columns.of[t].size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QLatin1String(kTables[t]), columns.of[t].join(QStringLiteral(", ")),
                                marks.join(QStringLiteral(", "))));
        for (const std::vector<QVariant>& row : rows.tables[t]) {
            for (int i = 0; i < static_cast<int>(row.size()); ++i)
                insert.bindValue(i, row[static_cast<std::size_t>(i)]);
            if (!insert.exec()) {
                error = insert.lastError();
                return false;
            }
        }
    }
    return true;
}

bool IsInPlayInCopy(QSqlDatabase& copy, const QString& game, bool& inPlay, QSqlError& error) {
    QSqlQuery query(copy);
    query.prepare(QStringLiteral("SELECT ending FROM games WHERE game = ?"));
    query.addBindValue(game);
    if (!query.exec()) {
        error = query.lastError();
        return false;
    }
    inPlay = query.next() && query.value(0).toString() == InPlayCode();
    return true;
}

// The games as the own record has them, in place of whatever the class file had of them; a
// game the own record no longer has goes only while still in play there.
bool ReplaceGames(QSqlDatabase& copy, const Columns& columns, const std::vector<QString>& games,
                  const std::vector<GameRows>& rows, QSqlError& error) {
    std::vector<QString> going;
    for (std::size_t i = 0; i < games.size(); ++i) {
        bool inPlay = rows[i].found;
        if (!rows[i].found && !IsInPlayInCopy(copy, games[i], inPlay, error))
            return false;
        if (inPlay)
            going.push_back(games[i]);
    }
    if (going.empty())
        return true;
    if (!ForgetGames(copy, going, error))
        return false;
    for (const GameRows& r : rows)
        if (!InsertRows(copy, columns, r, error))
            return false;
    return true;
}

enum class Step { Done, OwnFailed, CopyFailed };

// One transaction on the class file, over one reading of the own record, so that a game
// being written at this moment is copied as it stood at one moment.
Step CopyChunk(QSqlDatabase own, QSqlDatabase copy, const Columns& columns,
               const std::vector<QString>& games, QSqlError& error) {
    std::vector<GameRows> read;
    if (!own.transaction()) {
        error = own.lastError();
        return Step::OwnFailed;
    }
    if (!ReadGames(own, columns, games, read, error)) {
        own.rollback();
        return Step::OwnFailed;
    }
    own.commit();
    QSqlQuery begin(copy);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error = begin.lastError();
        return Step::CopyFailed;
    }
    if (!ReplaceGames(copy, columns, games, read, error)) {
        copy.rollback();
        return Step::CopyFailed;
    }
    if (!copy.commit()) {
        error = copy.lastError();
        copy.rollback();
        return Step::CopyFailed;
    }
    return Step::Done;
}

}  // namespace

ClassCopyOutcome CopyToClass(HistoryDatabase& own, ClassFile& file, const ClassCopyJob& job) {
    ClassCopyOutcome outcome;
    outcome.reach = file.Open();
    if (outcome.reach != ClassReach::Reached)
        return outcome;
    if (!own.Open(false)) {
        outcome.ownRead = !own.Problem();  // no record yet: nothing to copy
        return outcome;
    }
    QSqlDatabase copy = file.Connection();
    QSqlError error;
    std::vector<QString> games = job.games;
    if (job.everything) {
        std::vector<GameLine> ownLines;
        std::vector<GameLine> copyLines;
        if (!ReadGameLines(own.Connection(), ownLines, error)) {
            outcome.ownRead = false;
            return outcome;
        }
        if (!ReadGameLines(copy, copyLines, error)) {
            outcome.reach = file.Failed(error);
            return outcome;
        }
        games = GamesToVisit(ownLines, copyLines);
    }
    const Columns columns = ColumnsOf(copy);
    for (std::size_t first = 0; first < games.size(); first += kGamesPerTransaction) {
        const std::size_t last = std::min(games.size(), first + kGamesPerTransaction);
        const std::vector<QString> chunk(games.begin() + static_cast<std::ptrdiff_t>(first),
                                         games.begin() + static_cast<std::ptrdiff_t>(last));
        // Another game of the pupil's elsewhere may have written, or a journal been planted.
        if (first > 0 && (outcome.reach = file.Open()) != ClassReach::Reached)
            return outcome;
        const Step step = CopyChunk(own.Connection(), file.Connection(), columns, chunk, error);
        if (step == Step::OwnFailed) {
            outcome.ownRead = false;
            return outcome;
        }
        if (step == Step::CopyFailed) {
            outcome.reach = file.Failed(error);
            return outcome;
        }
        outcome.gamesCopied += static_cast<int>(chunk.size());
    }
    return outcome;
}
