// The boxes of spaced review over three weeks of play, the days given by hand: mistakes put
// a kind in box 1, review games move it up only when it is due and was not missed, box 5
// retires it, and the due kinds come most overdue first with the error to plant.
#include "core/review/review_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = ExpressionKind;
using E = PickError;

// One event of the record: a mistake, or a review game with the kinds taken and missed.
struct Event {
    // Counted from 0 in the cases and handed unchanged to the boxes, so a due day is this number
    // plus the wait.
    int day;
    // Decides which fields count: Fed reads taken and missed when this is true, kind and error
    // when it is false.
    bool review;
    K kind = K::Like;  // of a mistake
    E error = E::Sign;
    std::vector<K> taken;
    // A kind missed in a review game stands in taken as well; the cases with both expect box 1, so
    // the miss outweighs the pair taken.
    std::vector<K> missed;
};

// The defaults name K::Like because the table of moves and due days looks only at that kind.
Event Miss(int day, K kind = K::Like, E error = E::Sign) {
    return {day, false, kind, error, {}, {}};
}
// The kind and error filled in here are placeholders that Fed does not read for a review. Leaving
// out missed means a game without mistakes.
Event Review(int day, std::vector<K> taken, std::vector<K> missed = {}) {
    return {day, true, K::Like, E::Other, std::move(taken), std::move(missed)};
}

// Starts from empty boxes and replays the events in the order listed without sorting them, so a
// case has to list them in the order they were played.
ReviewBoxes Fed(const std::vector<Event>& events) {
    ReviewBoxes boxes;
    for (const Event& e : events) {
        if (e.review)
            boxes.Reviewed(e.day, e.taken, e.missed);
        else
            boxes.Missed(e.kind, e.error, e.day);
    }
    return boxes;
}

// Each row replays its events and looks at K::Like alone. The due day is the day of the last event
// that moved the kind plus the wait of its new box: a miss on day 0 is due on 0, then reviews on
// 0, 1 and 4 make it due on 0+1=1, 1+3=4 and 4+7=11. A late review on day 6 gives 6+3=9, not a day
// counted from when it was due.
TEST(ReviewBoxes, MovesAndDueDaysOverThreeWeeks) {
    const struct {
        const char* what;
        std::vector<Event> events;
        // 0 stands for no box, which covers both a kind never missed and one retired after box 5.
        int box;
        int dueDay;  // read only when in a box
    } cases[] = {
        {"never missed: in no box", {}, 0, 0},
        {"missed in another kind only", {Miss(3, K::Times)}, 0, 0},
        {"a mistake: box 1, due the same day", {Miss(2)}, 1, 2},
        {"reviewed without a mistake: box 2, due a day later",
         {Miss(0), Review(0, {K::Like})},
         2,
         1},
        {"each due review a box up: 1, 3, 7 days",
         {Miss(0), Review(0, {K::Like}), Review(1, {K::Like}), Review(4, {K::Like})},
         4,
         11},
        {"box 5 waits 14 days",
         {Miss(0), Review(0, {K::Like}), Review(1, {K::Like}), Review(4, {K::Like}),
          Review(11, {K::Like})},
         5,
         25},
        {"taken again before it is due: stays",
         {Miss(0), Review(0, {K::Like}), Review(0, {K::Like}), Review(0, {K::Like})},
         2,
         1},
        {"box 5 taken before its day: stays",
         {Miss(0), Review(0, {K::Like}), Review(1, {K::Like}), Review(4, {K::Like}),
          Review(11, {K::Like}), Review(21, {K::Like})},
         5,
         25},
        {"reviewed late: the wait counts from that review",
         {Miss(0), Review(0, {K::Like}), Review(6, {K::Like})},
         3,
         9},
        {"a review game without its pairs moves nothing", {Miss(0), Review(0, {K::Times})}, 1, 0},
        {"missed in a review game: back to box 1 that day",
         {Miss(0), Review(0, {K::Like}), Review(1, {K::Like}), Review(5, {K::Like}, {K::Like})},
         1,
         5},
        {"missed in a review game where it was not due",
         {Miss(0), Review(0, {K::Like}), Review(0, {K::Like}, {K::Like})},
         1,
         0},
        {"a plain game's mistake after progress: back to box 1",
         {Miss(0), Review(0, {K::Like}), Review(1, {K::Like}), Miss(9)},
         1,
         9},
        {"retired after box 5",
         {Miss(0), Review(0, {K::Like}), Review(1, {K::Like}), Review(4, {K::Like}),
          Review(11, {K::Like}), Review(25, {K::Like})},
         0,
         0},
        {"missed again once retired: box 1",
         {Miss(0), Review(0, {K::Like}), Review(1, {K::Like}), Review(4, {K::Like}),
          Review(11, {K::Like}), Review(25, {K::Like}), Miss(26)},
         1,
         26},
        {"retired kinds are not moved by later reviews",
         {Miss(0), Review(0, {K::Like}), Review(1, {K::Like}), Review(4, {K::Like}),
          Review(11, {K::Like}), Review(25, {K::Like}), Review(40, {K::Like})},
         0,
         0},
    };
    for (const auto& c : cases) {
        const KindBox box = Fed(c.events).Of(K::Like);
        EXPECT_EQ(box.box, c.box) << c.what;
        if (c.box != 0) {
            EXPECT_EQ(box.dueDay, c.dueDay) << c.what;
        }
    }
}

TEST(ReviewBoxes, DueFromItsDayOnOnly) {
    const ReviewBoxes boxes = Fed({Miss(0), Review(0, {K::Like}), Review(1, {K::Like})});
    const KindBox box = boxes.Of(K::Like);  // box 3, due on day 4
    // Runs well past day 4 to show that a kind stays due until it is reviewed, not just on the day
    // itself.
    for (int today = 0; today <= 21; ++today) {
        EXPECT_EQ(box.DueOn(today), today >= 4) << today;
        EXPECT_EQ(boxes.DueOn(today).empty(), today < 4) << today;
    }
    // Counted from the due day: 21-4=17.
    EXPECT_EQ(box.DaysOverdue(21), 17);
    // With no mistake recorded the kind is in no box, so even a late day does not make it due.
    EXPECT_FALSE(Fed({}).Of(K::Like).DueOn(21));
}

// On day 4 Divide is 4 days overdue, LikeNeg and Times 3 each, and Const 1. The tie goes to
// LikeNeg in box 1 over Times in box 2, although Times was fed first.
TEST(ReviewBoxes, MostOverdueFirstThenTheLowerBox) {
    const ReviewBoxes boxes = Fed({
        Miss(0, K::Divide),                        // box 1 from day 0
        Miss(0, K::Times), Review(0, {K::Times}),  // box 2, due day 1
        Miss(1, K::LikeNeg),                       // box 1, due day 1
        Miss(2, K::Const), Review(2, {K::Const}),  // box 2, due day 3
        Miss(5, K::ConstNeg),                      // box 1, due day 5: not yet
    });
    const std::vector<DueKind> due = boxes.DueOn(4);
    std::vector<K> order;
    for (const DueKind& d : due)
        order.push_back(d.kind);
    EXPECT_EQ(order, (std::vector<K>{K::Divide, K::LikeNeg, K::Times, K::Const}));
    EXPECT_EQ(due[0].daysOverdue, 4);
    EXPECT_EQ(due[3].daysOverdue, 1);
}

// The last argument of the first call counts three mistakes at once, so Combine beats Sign by 3 to
// 2; counted as one it would lose by 1 to 2.
TEST(ReviewBoxes, MistakesCountedTogetherWeighAsMany) {
    ReviewBoxes boxes;
    boxes.Missed(K::Like, E::Combine, 1, 3);
    boxes.Missed(K::Like, E::Sign, 2);
    boxes.Missed(K::Like, E::Sign, 2);
    EXPECT_EQ(boxes.Of(K::Like).error, E::Combine);
    // The later mistakes restart box 1 on their own day, so the due day moves from 1 to 2.
    EXPECT_EQ(boxes.Of(K::Like).dueDay, 2);
}

// Position and Other are passed over even when they outnumber the rest: two Other against one Sign
// still gives Sign. In the tie Combine was made first and Sign is expected, so the order of the
// mistakes does not decide.
TEST(ReviewBoxes, TheErrorToPlantIsTheCommonestOfAlgebra) {
    const struct {
        const char* what;
        std::vector<E> errors;
        // Empty when no mistake can be planted; the kind is due all the same.
        std::optional<E> planted;
    } cases[] = {
        {"one error", {E::Combine}, E::Combine},
        {"the commonest", {E::Sign, E::Combine, E::Combine}, E::Combine},
        {"equal counts: the error tried first", {E::Combine, E::Sign}, E::Sign},
        {"position and other are no error to deal",
         {E::Position, E::Other, E::Other, E::Sign},
         E::Sign},
        {"only position and other", {E::Position, E::Other}, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<Event> events;
        for (E error : c.errors)
            events.push_back(Miss(1, K::Like, error));
        EXPECT_EQ(Fed(events).Of(K::Like).error, c.planted) << c.what;
        // All mistakes fall on day 1 and box 1 is due the same day, so the list holds this one
        // kind, and its entry must carry the same error as the box.
        EXPECT_EQ(Fed(events).DueOn(1).at(0).error, c.planted) << c.what;
    }
}

}  // namespace
