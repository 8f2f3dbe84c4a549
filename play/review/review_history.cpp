/*
 * Rebuilds the review boxes by replaying the record as one stream of events. BoxesFromReads
 * reduces each kind's days to error totals at its latest mistake time and lists the kinds of each
 * review game; BoxesFromRecord merges the two lists, sorts them by time and feeds them to the
 * boxes in turn. The order matters because a mistake undoes what earlier reviews moved up.
 */
#include "play/review/review_history.h"

#include <algorithm>
#include <utility>

#include "history/figures/kind_reads.h"

namespace {

// Exactly one pointer is set, and it points into the caller's vectors, which must stay unchanged
// during the replay.
struct Event {
    QDateTime at;
    const RecordedMistake* mistake = nullptr;
    const RecordedReview* review = nullptr;
};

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
        // An error never made gets no entry, so a kind never missed adds nothing to the replay.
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

}  // namespace

int ReviewDay(const QDate& date) {
    return static_cast<int>(date.toJulianDay());
}

int ReviewDay(const QDateTime& at) {
    // Local time first: 20:00 UTC on the 4th is already the 5th for a player at UTC+9.
    return ReviewDay(at.toLocalTime().date());
}

ReviewBoxes BoxesFromRecord(const std::vector<RecordedMistake>& mistakes,
                            const std::vector<RecordedReview>& reviews) {
    std::vector<Event> events;
    events.reserve(mistakes.size() + reviews.size());
    for (const RecordedMistake& m : mistakes)
        events.push_back({m.at, &m, nullptr});
    for (const RecordedReview& r : reviews)
        if (r.startedAt.isValid())
            events.push_back({r.startedAt, nullptr, &r});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        // Undated events, here only mistakes, sort before dated ones.
        if (a.at.isValid() != b.at.isValid())
            return !a.at.isValid();
        if (a.at != b.at)
            return a.at < b.at;
        return a.mistake != nullptr && b.review != nullptr;
    });
    const auto known =
        std::find_if(events.begin(), events.end(), [](const Event& e) { return e.at.isValid(); });
    // The earliest dated event's day stands in for unknown times: with dated events on days 120
    // and 125, an undated mistake counts on 120. With none dated, 0 serves them all.
    const int firstDay = known == events.end() ? 0 : ReviewDay(known->at);
    ReviewBoxes boxes;
    for (const Event& e : events) {
        const int day = e.at.isValid() ? ReviewDay(e.at) : firstDay;
        if (e.mistake != nullptr)
            boxes.Missed(e.mistake->kind, e.mistake->error, day, e.mistake->count);
        else
            boxes.Reviewed(day, e.review->taken, e.review->missed);
    }
    return boxes;
}

ReviewBoxes BoxesFromReads(const KindHistories& histories, const ReviewGames& games) {
    return BoxesFromRecord(MistakesOf(histories), ReviewsOf(games));
}
