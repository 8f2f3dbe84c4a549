/*
 * Runs ClockTick with a faked time against a chosen deal time, and checks both the seconds it
 * stores on the board and the caption it returns.
 */
#include "core/rules/clock.h"

#include <gtest/gtest.h>

#include "tests/support/fakes.h"
#include "tests/support/utf8.h"

namespace {

// Halves go to the even second: 0.5 becomes 0 but 1.5 becomes 2. Hours do not wrap after a day, so
// 86400 reads 24:00:00.
TEST(ClockTick, StoresTheRoundedSecondsSinceTheDealAndCaptionsThem) {
    struct Case {
        Int32 start;
        double now;
        Int32 elapsed;
        const char* caption;
    } cases[] = {
        {100, 100.4, 0, "Time: 0:00:00"},     {100, 100.6, 1, "Time: 0:00:01"},
        {100, 100.5, 0, "Time: 0:00:00"},     {100, 101.5, 2, "Time: 0:00:02"},
        {100, 165.0, 65, "Time: 0:01:05"},    {100, 3699.2, 3599, "Time: 0:59:59"},
        {100, 3700.0, 3600, "Time: 1:00:00"}, {0, 86400.0, 86400, "Time: 24:00:00"},
    };
    for (const Case& c : cases) {
        Board board;
        FakeTime time;
        board.startSeconds = c.start;
        time.now = c.now;
        EXPECT_EQ(Utf8(ClockTick(board, time)), c.caption) << c.now;
        EXPECT_EQ(board.elapsedSeconds, c.elapsed) << c.now;
    }
}

}  // namespace
