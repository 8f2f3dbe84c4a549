// The rows written one statement each: the statements prepared when the file opens, and a
// row of each table bound to its statement and run as a transaction of its own.
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

#include "history/history_database.h"

namespace {

// Text columns hold no NULL: a text never set is written as an empty one.
QString Text(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

const char kUpsertGame[] =
    "INSERT INTO games (game, started_at, level, form, board_number, clearable_only, seconds,"
    " ending, search_used, feedback, undos, restarts, moves, ranked, mode, assignment)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT (game) DO UPDATE SET started_at = excluded.started_at,"
    " level = excluded.level, form = excluded.form, board_number = excluded.board_number,"
    " clearable_only = excluded.clearable_only, seconds = excluded.seconds,"
    " ending = excluded.ending, search_used = excluded.search_used,"
    " feedback = excluded.feedback, undos = excluded.undos, restarts = excluded.restarts,"
    " moves = excluded.moves, ranked = excluded.ranked, mode = excluded.mode,"
    " assignment = excluded.assignment";

// A game's row again, over the row its deal wrote.
const char kUpdateGame[] =
    "UPDATE games SET started_at = ?, level = ?, form = ?, board_number = ?,"
    " clearable_only = ?, seconds = ?, ending = ?, search_used = ?, feedback = ?, undos = ?,"
    " restarts = ?, moves = ?, ranked = ?, mode = ?, assignment = ? WHERE game = ?";
constexpr int kGameColumnsButKey = 15;

const char kInsertMistake[] =
    "INSERT INTO mistakes (game, move, first_text, first_answer, second_text, second_answer,"
    " reason, error, kind, at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

const char kInsertPair[] =
    "INSERT INTO pairs (game, move, expression, answer, kind, seconds, at)"
    " VALUES (?, ?, ?, ?, ?, ?, ?)";

QString Time(const QDateTime& at) {
    return Text(at.toString(Qt::ISODate));
}

// Every column of a game's row but its key, in the order both statements name them, from
// placeholder `first` on.
void BindGame(QSqlQuery& q, const GameRow& row, const QString& ending, int first) {
    q.bindValue(first, Time(row.startedAt));
    q.bindValue(first + 1, row.level);
    q.bindValue(first + 2, row.form);
    q.bindValue(first + 3, row.boardNumber);
    q.bindValue(first + 4, row.clearableOnly ? 1 : 0);
    q.bindValue(first + 5, row.seconds);
    q.bindValue(first + 6, ending);
    q.bindValue(first + 7, row.searchUsed ? 1 : 0);
    q.bindValue(first + 8, row.feedbackOn ? 1 : 0);
    q.bindValue(first + 9, row.undos);
    q.bindValue(first + 10, row.restarts);
    q.bindValue(first + 11, row.moves);
    q.bindValue(first + 12, row.ranked ? 1 : 0);
    q.bindValue(first + 13, ModeCode(row.mode));
    q.bindValue(first + 14, Text(row.assignment));
}

}  // namespace

bool HistoryDatabase::Prepare(QSqlError& error) {
    QSqlDatabase db = Connection();
    upsertGame_ = std::make_unique<QSqlQuery>(db);
    updateGame_ = std::make_unique<QSqlQuery>(db);
    insertMistake_ = std::make_unique<QSqlQuery>(db);
    insertPair_ = std::make_unique<QSqlQuery>(db);
    for (auto [query, statement] :
         {std::pair{upsertGame_.get(), kUpsertGame}, std::pair{updateGame_.get(), kUpdateGame},
          std::pair{insertMistake_.get(), kInsertMistake},
          std::pair{insertPair_.get(), kInsertPair}}) {
        if (!query->prepare(QString::fromLatin1(statement))) {
            error = query->lastError();
            return false;
        }
    }
    return true;
}

// A game's end goes into the row its deal wrote, which is cheaper than the insertion that
// would find it there; the row is inserted only where there is none (the deal's row went
// with a damaged file, or a caller writes a game that ended at once).
HistoryDatabase::Outcome HistoryDatabase::WriteGameNow(const GameRow& row, bool inPlay) {
    if (!inPlay) {
        QSqlQuery& update = *updateGame_;
        BindGame(update, row, EndingCode(row.ending), 0);
        update.bindValue(kGameColumnsButKey, Text(row.game));
        const Outcome outcome = RunAlone(update);
        if (outcome != Outcome::Written || update.numRowsAffected() > 0)
            return outcome;
    }
    QSqlQuery& q = *upsertGame_;
    q.bindValue(0, Text(row.game));
    BindGame(q, row, inPlay ? InPlayCode() : EndingCode(row.ending), 1);
    return RunAlone(q);
}

HistoryDatabase::Outcome HistoryDatabase::WriteMistakeNow(const MistakeRow& row) {
    QSqlQuery& q = *insertMistake_;
    q.bindValue(0, Text(row.game));
    q.bindValue(1, row.move);
    q.bindValue(2, Text(row.firstText));
    q.bindValue(3, Text(row.firstAnswer));
    q.bindValue(4, Text(row.secondText));
    q.bindValue(5, Text(row.secondAnswer));
    q.bindValue(6, ReasonCode(row.reason));
    q.bindValue(7, ErrorCodeText(row.error));
    q.bindValue(8, KindCodeText(row.kind));
    q.bindValue(9, Time(row.at));
    return RunAlone(q);
}

HistoryDatabase::Outcome HistoryDatabase::WritePairNow(const PairRow& row) {
    QSqlQuery& q = *insertPair_;
    q.bindValue(0, Text(row.game));
    q.bindValue(1, row.move);
    q.bindValue(2, Text(row.expression));
    q.bindValue(3, Text(row.answer));
    q.bindValue(4, KindCodeText(row.kind));
    q.bindValue(5, row.seconds);
    q.bindValue(6, Time(row.at));
    return RunAlone(q);
}

HistoryDatabase::Outcome HistoryDatabase::DropGameNow(const QString& game) {
    QSqlQuery q(Connection());
    q.prepare(QStringLiteral("DELETE FROM games WHERE game = ?"));
    q.addBindValue(Text(game));
    return RunAlone(q);
}
