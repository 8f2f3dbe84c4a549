/*
 * Checks how numbers and seconds turn into display text and how halves are rounded, each from
 * plain values and their exact results.
 */
#include "core/algebra/number_text.h"

#include <gtest/gtest.h>

#include "tests/support/utf8.h"

TEST(NumberText, BlankBeforeNonNegativeMinusBeforeNegative) {
    struct Case {
        int v;
        const char* text;
    } cases[] = {{0, " 0"}, {3, " 3"}, {-3, "-3"}, {59, " 59"}, {-15, "-15"}, {121, " 121"}};
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(NumberText(c.v)), c.text) << c.v;
}

// The hours simply grow: 90000 seconds are 25 hours, not 1:00:00 of the next day.
TEST(TimeDisplay, HoursWithoutLeadingZeroAndNoWrapAtADay) {
    struct Case {
        Int32 t;
        const char* text;
    } cases[] = {{0, "0:00:00"},      {65, "0:01:05"},      {3599, "0:59:59"},
                 {3600, "1:00:00"},   {32767, "9:06:07"},   {86399, "23:59:59"},
                 {90000, "25:00:00"}, {360000, "100:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(TimeDisplay(c.t)), c.text) << c.t;
}

// Halves are exact in a double, so these are true ties; std::round would give 101 for 100.5.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(100.5), 100);
    EXPECT_EQ(RoundHalfEven(101.5), 102);
    EXPECT_EQ(RoundHalfEven(100.4), 100);
    EXPECT_EQ(RoundHalfEven(100.6), 101);
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(86400.5), 86400);
}
