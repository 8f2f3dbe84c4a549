#include "play/review_history.h"

#include <algorithm>

namespace {

struct Event {
    QDateTime at;
    const RecordedMistake* mistake = nullptr;
    const RecordedReview* review = nullptr;
};

}  // namespace

int ReviewDay(const QDate& date) {
    return static_cast<int>(date.toJulianDay());
}

// A game whose start cannot be read has no day to count from; its picks are left out.
ReviewBoxes BoxesFromRecord(const std::vector<RecordedMistake>& mistakes,
                            const std::vector<RecordedReview>& reviews) {
    std::vector<Event> events;
    events.reserve(mistakes.size() + reviews.size());
    for (const RecordedMistake& m : mistakes)
        if (m.startedAt.isValid())
            events.push_back({m.startedAt, &m, nullptr});
    for (const RecordedReview& r : reviews)
        if (r.startedAt.isValid())
            events.push_back({r.startedAt, nullptr, &r});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.at != b.at)
            return a.at < b.at;
        return a.mistake != nullptr && b.review != nullptr;
    });
    ReviewBoxes boxes;
    for (const Event& e : events) {
        const int day = ReviewDay(e.at.date());
        if (e.mistake != nullptr)
            boxes.Missed(e.mistake->kind, e.mistake->error, day);
        else
            boxes.Reviewed(day, e.review->taken, e.review->missed);
    }
    return boxes;
}
