/*
 * Answers what is due today by replaying the learning record: Due opens it, reads the mistakes by
 * kind, then the review games, turns both into plain events and lets BoxesFromRecord place the
 * kinds in their boxes. Of those, it returns the kinds due on the current day. The first read that
 * fails ends the work, and its problem comes back as text with no kinds, so a half-read record
 * never yields a due list.
 */
#include "play/record_review_source.h"

#include <utility>

#include "history/history_database.h"
#include "history/kind_reads.h"
#include "history/record_problem.h"
#include "play/review_history.h"

namespace {

// A mistake sends its kind back to box 1 whatever came before, so the latest one's time
// is the only one the boxes need; the counts name the error to plant.
std::vector<RecordedMistake> MistakesOf(const KindHistories& histories) {
    std::vector<RecordedMistake> mistakes;
    for (ExpressionKind kind : kExpressionKinds) {
        const KindHistory& history = histories.Of(kind);
        std::array<int, kPickErrors.size()> counts{};
        for (const KindDay& day : history.days)
            for (std::size_t e = 0; e < counts.size(); ++e)
                counts[e] += day.mistakes[e];
        // One entry for each error that occurred, all at the kind's latest time: day counts of 2
        // and 1 for one error become a single entry with count 3.
        for (PickError error : kPickErrors) {
            const int count = counts[static_cast<std::size_t>(error)];
            if (count > 0)
                mistakes.push_back({history.lastMistakeAt, kind, error, count});
        }
    }
    return mistakes;
}

std::vector<RecordedReview> ReviewsOf(const ReviewGames& games) {
    std::vector<RecordedReview> reviews;
    reviews.reserve(games.games.size());
    for (const ReviewGame& game : games.games) {
        RecordedReview review{game.startedAt, {}, {}};
        for (const ReviewKind& k : game.kinds) {
            review.taken.push_back(k.kind);
            if (k.missed)
                review.missed.push_back(k.kind);
        }
        reviews.push_back(std::move(review));
    }
    return reviews;
}

DueToday NotRead(const RecordProblem& problem) {
    return {{}, RecordProblemText(problem)};
}

}  // namespace

RecordReviewSource::RecordReviewSource(HistoryDatabase& record, std::function<QDate()> today)
    : record_(record), today_(std::move(today)) {}

DueToday RecordReviewSource::Due() {
    if (!record_.Open(false)) {
        // A failed open that names no problem gives an empty answer, not an error text.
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
    const ReviewBoxes boxes = BoxesFromRecord(MistakesOf(histories), ReviewsOf(games));
    return {boxes.DueOn(ReviewDay(today_())), {}};
}
