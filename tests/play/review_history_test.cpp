// The boxes worked out from the record's rows: the mistakes and the review games fed in the
// order they happened, days counted by the calendar, what has no known time placed first or
// left out.
#include "play/review/review_history.h"

#include <gtest/gtest.h>

namespace {

using K = ExpressionKind;

// Day 0 is 1 March 2024; the minute is there for the case around midnight.
QDateTime At(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2024, 3, 1).addDays(day), QTime(hour, minute));
}

// Expected days go through ReviewDay too, so the cases do not depend on which date it counts from.
int Day(int day) {
    return ReviewDay(QDate(2024, 3, 1).addDays(day));
}

// A mistake puts the kind in box 1, due that day. A review when it is due moves it up: box 2 waits
// one day, box 3 three. In the unordered case the mistake on day 3 undoes the first review, and
// the review on day 4 gives box 2, due on day 5. In the midnight case the review at 23:59 comes
// before the due day and changes nothing, while the one at 0:01 on day 1 reaches box 3, due on day
// 4.
TEST(ReviewHistory, EventsGoInTheOrderTheirGamesStarted) {
    const struct {
        const char* what;
        std::vector<RecordedMistake> mistakes;
        std::vector<RecordedReview> reviews;
        int box;
        int dueDay;
    } cases[] = {
        {"a review after the mistake moves it up",
         {{At(0, 10), K::Like, PickError::Sign}},
         {{At(0, 11), {K::Like}, {}}},
         2,
         Day(1)},
        {"a review before the mistake does not",
         {{At(0, 10), K::Like, PickError::Sign}},
         {{At(0, 9), {K::Like}, {}}},
         1,
         Day(0)},
        {"the lists need not be in order",
         {{At(3, 8), K::Like, PickError::Sign}, {At(0, 10), K::Like, PickError::Sign}},
         {{At(4, 9), {K::Like}, {}}, {At(0, 11), {K::Like}, {}}},
         2,
         Day(5)},
        {"one minute past midnight is the next day",
         {{At(0, 10), K::Like, PickError::Sign}},
         {{At(0, 11), {K::Like}, {}}, {At(0, 23, 59), {K::Like}, {}}, {At(1, 0, 1), {K::Like}, {}}},
         3,
         Day(4)},
        {"a review game of no readable start counts for nothing",
         {{At(0, 10), K::Like, PickError::Sign}},
         {{QDateTime(), {K::Like}, {}}},
         1,
         Day(0)},
        {"a mistake of no known time is the first event, on the first day known",
         {{QDateTime(), K::Like, PickError::Sign}},
         {{At(2, 9), {K::Like}, {}}},
         2,
         Day(3)},
    };
    for (const auto& c : cases) {
        // Only Like occurs in the rows, so its box alone is checked.
        const KindBox box = BoxesFromRecord(c.mistakes, c.reviews).Of(K::Like);
        EXPECT_EQ(box.box, c.box) << c.what;
        EXPECT_EQ(box.dueDay, c.dueDay) << c.what;
    }
}

}  // namespace
