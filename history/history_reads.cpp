// The record read back row by row, for the export: the games, the mistakes and the pairs,
// each in the order first written; a read that fails at any step gives no rows and says why.
#include "history/history_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Reads the ISO text back; an empty one, the default of a mistake's `at`, gives an invalid
// QDateTime.
QDateTime TimeOf(const QVariant& stored) {
    return QDateTime::fromString(stored.toString(), Qt::ISODate);
}

// Values are taken by position, so the indexes must follow the column order of the SELECT in
// Games(): `game` is 0, `assignment` 15.
GameRow GameOf(const QSqlQuery& q) {
    GameRow r;
    r.game = q.value(0).toString();
    r.startedAt = TimeOf(q.value(1));
    r.level = q.value(2).toInt();
    r.form = q.value(3).toInt();
    r.boardNumber = q.value(4).toInt();
    r.clearableOnly = q.value(5).toInt() != 0;
    r.seconds = q.value(6).toInt();
    // The result is not checked: a code unknown here neither drops the row nor fails the read.
    EndingFromCode(q.value(7).toString(), r.ending);
    r.searchUsed = q.value(8).toInt() != 0;
    r.feedbackOn = q.value(9).toInt() != 0;
    r.undos = q.value(10).toInt();
    r.restarts = q.value(11).toInt();
    r.moves = q.value(12).toInt();
    r.ranked = q.value(13).toInt() != 0;
    ModeFromCode(q.value(14).toString(), r.mode);
    r.assignment = q.value(15).toString();
    return r;
}

MistakeRow MistakeOf(const QSqlQuery& q) {
    MistakeRow r;
    r.game = q.value(0).toString();
    r.move = q.value(1).toInt();
    r.firstText = q.value(2).toString();
    r.firstAnswer = q.value(3).toString();
    r.secondText = q.value(4).toString();
    r.secondAnswer = q.value(5).toString();
    ReasonFromCode(q.value(6).toString(), r.reason);
    r.error = ErrorOfCodeText(q.value(7).toString());
    // An empty kind is normal here: the fourth layout step leaves it so for older mistakes whose
    // texts name none.
    r.kind = KindOfCodeText(q.value(8).toString());
    r.at = TimeOf(q.value(9));
    return r;
}

PairRow PairOf(const QSqlQuery& q) {
    PairRow r;
    r.game = q.value(0).toString();
    r.move = q.value(1).toInt();
    r.expression = q.value(2).toString();
    r.answer = q.value(3).toString();
    r.kind = KindOfCodeText(q.value(4).toString());
    // A pair's time is a REAL column and keeps its fraction, unlike the whole seconds of a game.
    r.seconds = q.value(5).toDouble();
    r.at = TimeOf(q.value(6));
    return r;
}

}  // namespace

// Every step of a read is checked: a step that fails halfway leaves no rows, not some.
template <typename Row>
std::vector<Row> HistoryDatabase::ReadRows(const char* select, Row (*rowOf)(const QSqlQuery&)) {
    std::vector<Row> rows;
    if (!Open(false))
        return rows;
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    // The result of exec needs no check here: after a failure next() returns false at once, and
    // lastError() below still holds the cause.
    q.exec(QString::fromLatin1(select));
    while (q.next())
        rows.push_back(rowOf(q));
    // next() returns false both after the last row and on an error; only lastError() tells them
    // apart.
    if (q.lastError().isValid()) {
        problem_ = ProblemOf(q.lastError(), path_);
        return {};
    }
    // Clears what an earlier read left, so that no rows without a problem means an empty table.
    problem_ = {};
    return rows;
}

// A game's end updates the row its deal wrote and leaves the id alone, so this is the order of the
// deals, not of the endings.
std::vector<GameRow> HistoryDatabase::Games() {
    return ReadRows<GameRow>(
        "SELECT game, started_at, level, form, board_number, clearable_only, seconds, ending,"
        " search_used, feedback, undos, restarts, moves, ranked, mode, assignment FROM games"
        " ORDER BY id",
        GameOf);
}

std::vector<MistakeRow> HistoryDatabase::Mistakes() {
    return ReadRows<MistakeRow>(
        "SELECT game, move, first_text, first_answer, second_text, second_answer, reason,"
        " error, kind, at FROM mistakes ORDER BY id",
        MistakeOf);
}

std::vector<PairRow> HistoryDatabase::Pairs() {
    return ReadRows<PairRow>(
        "SELECT game, move, expression, answer, kind, seconds, at FROM pairs ORDER BY id", PairOf);
}
