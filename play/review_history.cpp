/*
 * Places the kinds in their review boxes by merging mistakes and review games into one list,
 * sorting it by time and replaying it through ReviewBoxes.
 */
#include "play/review_history.h"

#include <algorithm>

namespace {

// Borrows from the input vectors; one pointer is null, and which one tells the replay what kind of
// event it is.
struct Event {
    QDateTime at;
    const RecordedMistake* mistake = nullptr;
    const RecordedReview* review = nullptr;
};

}  // namespace

int ReviewDay(const QDate& date) {
    return static_cast<int>(date.toJulianDay());
}

int ReviewDay(const QDateTime& at) {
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
    // Undated mistakes first, then by time, and at one moment mistakes before reviews; the sort is
    // stable, so other ties keep their input order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.at.isValid() != b.at.isValid())
            return !a.at.isValid();
        if (a.at != b.at)
            return a.at < b.at;
        return a.mistake != nullptr && b.review != nullptr;
    });
    const auto known =
        std::find_if(events.begin(), events.end(), [](const Event& e) { return e.at.isValid(); });
    // After sorting, known is the earliest dated event; its day is lent to undated mistakes, or 0
    // when nothing has a date.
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
