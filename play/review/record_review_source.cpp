#include "play/review/record_review_source.h"

#include <utility>

#include "history/history_database.h"
#include "history/kind_reads.h"
#include "history/record_problem.h"
#include "play/review/review_history.h"

namespace {

DueToday NotRead(const RecordProblem& problem) {
    return {{}, RecordProblemText(problem)};
}

}  // namespace

RecordReviewSource::RecordReviewSource(HistoryDatabase& record, std::function<QDate()> today)
    : record_(record), today_(std::move(today)) {}

DueToday RecordReviewSource::Due() {
    if (!record_.Open(false)) {
        if (record_.Problem())
            return NotRead(record_.Problem());
        return {};
    }
    const KindHistories histories = ReadKindHistories(record_.Connection());
    if (histories.problem)
        return NotRead(histories.problem);
    const ReviewGames games = ReadReviewGames(record_.Connection());
    if (games.problem)
        return NotRead(games.problem);
    const ReviewBoxes boxes = BoxesFromReads(histories, games);
    return {boxes.DueOn(ReviewDay(today_())), {}};
}
