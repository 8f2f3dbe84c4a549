#include "history/class_copy.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>

#include "history/class_differences.h"
#include "history/class_file.h"
#include "history/history_database.h"
#include "history/history_rows.h"

namespace {

// Each transaction on a file server is a round of flushes; a long catch-up keeps what it
// has copied when the folder goes away in the middle.
constexpr std::size_t kGamesPerTransaction = 50;

const char* const kTables[] = {"games", "mistakes", "pairs"};
constexpr int kTableCount = 3;

// The tallies the pairs' trigger keeps count the rows of a game that goes: they are taken
// back first, so that the game's copy is counted once. The mistakes counted so far end at
// the latest one left, so that the copy's mistakes, numbered after it, are counted again.
const char* const kForgetGame[] = {
    "UPDATE kind_days SET n = kind_days.n - d.c FROM"
    " (SELECT kind, substr(at, 1, 10) AS day, count(*) AS c FROM pairs"
    "  WHERE game = ? AND kind <> '' GROUP BY 1, 2) AS d"
    " WHERE kind_days.kind = d.kind AND kind_days.day = d.day AND kind_days.pick = 'pair'",
    "UPDATE kind_days SET n = kind_days.n - d.c FROM"
    " (SELECT kind, substr(at, 1, 10) AS day, error, count(*) AS c FROM mistakes"
    "  WHERE game = ? AND kind <> '' AND id <= (SELECT mistake FROM kind_days_upto)"
    "  GROUP BY 1, 2, 3) AS d"
    " WHERE kind_days.kind = d.kind AND kind_days.day = d.day AND kind_days.pick = d.error",
    "DELETE FROM review_kinds WHERE game = ?",
    "DELETE FROM mistakes WHERE game = ?",
    "DELETE FROM pairs WHERE game = ?",
    "DELETE FROM games WHERE game = ?",
    nullptr,
};
const char* const kAfterForgetting[] = {
    "DELETE FROM kind_days WHERE n <= 0",
    "UPDATE kind_days_upto SET mistake ="
    " min(mistake, coalesce((SELECT max(id) FROM mistakes), 0))",
    nullptr,
};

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

bool ReadGame(const QSqlDatabase& own, const Columns& columns, const QString& game, GameRows& rows,
              QSqlError& error) {
    for (int t = 0; t < kTableCount; ++t) {
        QSqlQuery query(own);
        query.setForwardOnly(true);
        query.prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE game = ? ORDER BY id")
                .arg(columns.of[t].join(QStringLiteral(", ")), QLatin1String(kTables[t])));
        query.addBindValue(game);
        if (!query.exec()) {
            error = query.lastError();
            return false;
        }
        while (query.next()) {
            std::vector<QVariant> row;
            for (int i = 0; i < columns.of[t].size(); ++i)
                row.push_back(query.value(i));
            rows.tables[t].push_back(std::move(row));
        }
        if (query.lastError().isValid()) {
            error = query.lastError();
            return false;
        }
    }
    rows.found = !rows.tables[0].empty();
    return true;
}

bool RunEach(QSqlDatabase& db, const char* const* statements, const QString& game,
             QSqlError& error) {
    for (const char* const* s = statements; *s != nullptr; ++s) {
        QSqlQuery query(db);
        query.prepare(QString::fromLatin1(*s));
        if (!game.isNull())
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

// The game as the own record has it, in place of whatever the class file had of it; a game
// the own record no longer has goes only while still in play there.
bool ReplaceGame(QSqlDatabase& copy, const Columns& columns, const QString& game,
                 const GameRows& rows, QSqlError& error) {
    if (!rows.found) {
        bool inPlay = false;
        if (!IsInPlayInCopy(copy, game, inPlay, error))
            return false;
        if (!inPlay)
            return true;
    }
    return RunEach(copy, kForgetGame, game, error) &&
           RunEach(copy, kAfterForgetting, QString(), error) &&
           InsertRows(copy, columns, rows, error);
}

enum class Step { Done, OwnFailed, CopyFailed };

// One transaction on the class file, over one reading of the own record, so that a game
// being written at this moment is copied as it stood at one moment.
Step CopyChunk(QSqlDatabase own, QSqlDatabase copy, const Columns& columns,
               const std::vector<QString>& games, QSqlError& error) {
    std::vector<GameRows> read(games.size());
    if (!own.transaction()) {
        error = own.lastError();
        return Step::OwnFailed;
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (!ReadGame(own, columns, games[i], read[i], error)) {
            own.rollback();
            return Step::OwnFailed;
        }
    }
    own.commit();
    QSqlQuery begin(copy);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error = begin.lastError();
        return Step::CopyFailed;
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (!ReplaceGame(copy, columns, games[i], read[i], error)) {
            copy.rollback();
            return Step::CopyFailed;
        }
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
