// The record read back row by row, for the export: the games and the mistakes, each in
// the order first written; a read that fails at any step gives no rows and says why.
#include "history/history_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Every step of a read is checked: a step that fails halfway leaves no rows, not some.
bool HistoryDatabase::Failed(const QSqlQuery& query) {
    if (!query.lastError().isValid())
        return false;
    problem_ = ProblemOf(query.lastError(), path_);
    return true;
}

std::vector<GameRow> HistoryDatabase::Games() {
    std::vector<GameRow> rows;
    if (!Open(false))
        return rows;
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.exec(QStringLiteral(
        "SELECT game, started_at, level, form, board_number, clearable_only, seconds, ending,"
        " search_used, feedback, undos, restarts, moves, ranked FROM games ORDER BY id"));
    while (q.next()) {
        GameRow r;
        r.game = q.value(0).toString();
        r.startedAt = QDateTime::fromString(q.value(1).toString(), Qt::ISODate);
        r.level = q.value(2).toInt();
        r.form = q.value(3).toInt();
        r.boardNumber = q.value(4).toInt();
        r.clearableOnly = q.value(5).toInt() != 0;
        r.seconds = q.value(6).toInt();
        EndingFromCode(q.value(7).toString(), r.ending);
        r.searchUsed = q.value(8).toInt() != 0;
        r.feedbackOn = q.value(9).toInt() != 0;
        r.undos = q.value(10).toInt();
        r.restarts = q.value(11).toInt();
        r.moves = q.value(12).toInt();
        r.ranked = q.value(13).toInt() != 0;
        rows.push_back(r);
    }
    if (Failed(q))
        return {};
    problem_ = {};
    return rows;
}

std::vector<MistakeRow> HistoryDatabase::Mistakes() {
    std::vector<MistakeRow> rows;
    if (!Open(false))
        return rows;
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.exec(
        QStringLiteral("SELECT game, move, first_text, first_answer, second_text,"
                       " second_answer, reason FROM mistakes ORDER BY id"));
    while (q.next()) {
        MistakeRow r;
        r.game = q.value(0).toString();
        r.move = q.value(1).toInt();
        r.firstText = q.value(2).toString();
        r.firstAnswer = q.value(3).toString();
        r.secondText = q.value(4).toString();
        r.secondAnswer = q.value(5).toString();
        ReasonFromCode(q.value(6).toString(), r.reason);
        rows.push_back(r);
    }
    if (Failed(q))
        return {};
    problem_ = {};
    return rows;
}
