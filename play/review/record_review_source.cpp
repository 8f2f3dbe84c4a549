/*
 * Reads what is due through the record's worker: Due hands it ReadDue, which opens the database,
 * reads mistakes and review games, and returns the kinds due or the problem's text.
 */
#include "play/review/record_review_source.h"

#include <optional>
#include <utility>

#include "history/figures/kind_reads.h"
#include "history/record/history_database.h"
#include "history/record/record_problem.h"
#include "history/record/record_worker.h"
#include "play/review/review_history.h"

namespace {

DueToday NotRead(const RecordProblem& problem) {
    return {{}, RecordProblemText(problem)};
}

DueToday ReadDue(HistoryDatabase& db, const QDate& today) {
    if (!db.Open(false)) {
        // A failed open without a problem means nothing is due, with no text.
        if (db.Problem())
            return NotRead(db.Problem());
        return {};
    }
    const KindHistories histories = ReadKindHistories(db.Connection());
    if (histories.problem)
        return NotRead(histories.problem);
    const ReviewGames games = ReadReviewGames(db.Connection());
    if (games.problem)
        return NotRead(games.problem);
    const ReviewBoxes boxes = BoxesFromReads(histories, games);
    return {boxes.DueOn(ReviewDay(today)), {}};
}

}  // namespace

RecordReviewSource::RecordReviewSource(RecordWorker& record, std::function<QDate()> today)
    : record_(record), today_(std::move(today)) {}

DueToday RecordReviewSource::Due() {
    // The clock is asked here, before the work is handed over, and the lambda carries the date by
    // value.
    const std::optional<DueToday> due = record_.Ask<DueToday>(
        [today = today_()](HistoryDatabase& db) { return ReadDue(db, today); });
    // An empty optional means no answer came, so NotAnswering supplies the text.
    return due ? *due : NotRead(record_.NotAnswering());
}
