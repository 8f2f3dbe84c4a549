// The arithmetic of the scaled window: which factor fits a room, how the zoom steps, and
// how designed places, sizes and fonts come out at a factor.
#include <gtest/gtest.h>

#include "ui/look/view_scale.h"

namespace {

TEST(ViewScaleTest, TheFactorIsTheLargestThatFitsWithinItsBounds) {
    struct Case {
        QSize room;
        double factor;
    };
    const Case cases[] = {
        {{597, 540}, 1.0},     {{1194, 1080}, 2.0}, {{2000, 810}, 1.5},  // height limits
        {{597, 5000}, 1.0},                                              // width limits
        {{448, 405}, 0.75},    {{100, 100}, 0.75},  {{3840, 2140}, 2140.0 / 540},
        {{60000, 60000}, 8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room.width() << "x" << c.room.height());
        EXPECT_DOUBLE_EQ(FactorToFit(c.room), c.factor);
    }
}

TEST(ViewScaleTest, ZoomStepsGoToTheNextQuarterInTheirDirection) {
    struct Case {
        double from;
        int steps;
        double to;
    };
    const Case cases[] = {
        {1.0, 1, 1.25},    {1.1, 1, 1.25},   {1.0, -1, 0.75},
        {1.1, -1, 1.0},    {1.2496, 1, 1.5},  // a fitted room a hair short of 1.25 counts as 1.25
        {1.2504, -1, 1.0}, {0.75, -1, 0.75}, {8.0, 1, 8.0},
        {7.9, 1, 8.0},     {1.0, 3, 1.75},   {3.0, -2, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.steps);
        EXPECT_DOUBLE_EQ(SteppedFactor(c.from, c.steps), c.to);
    }
}

// The window sized for a factor must give that very factor back, or the next zoom step
// would be taken from a factor a hair below it.
TEST(ViewScaleTest, TheRoomForAFactorFitsExactlyThatFactor) {
    for (double factor = kSmallestFactor; factor <= kLargestFactor; factor += kFactorStep) {
        SCOPED_TRACE(factor);
        const QSize room = RoomForFactor(DesignClientSize(), factor);
        EXPECT_DOUBLE_EQ(FactorToFit(room), factor);
        EXPECT_EQ(RoomForFactor(DesignClientSize(), factor), room);
    }
    EXPECT_EQ(RoomForFactor(DesignClientSize(), 1.0), QSize(597, 540));
    EXPECT_EQ(RoomForFactor(DesignClientSize(), 1.25), QSize(747, 675));
}

// Blocks touch as designed at every factor, with no gap and no overlap, and keep at
// least one pixel; factor 1 is the design itself.
TEST(ViewScaleTest, ScaledRectanglesKeepTouchingNeighboursTouching) {
    for (double factor : {0.75, 1.0, 1.1, 1.37, 2.0, 2.6, 3.0, 7.3}) {
        SCOPED_TRACE(factor);
        for (int c = 0; c < 3; ++c) {
            const QRect left = ScaledRect(QRect(8 + 146 * c, 504, 146, 32), factor);
            const QRect right = ScaledRect(QRect(8 + 146 * (c + 1), 504, 146, 32), factor);
            EXPECT_EQ(left.right() + 1, right.left());
        }
        for (int r = 0; r < 14; ++r) {
            const QRect lower = ScaledRect(QRect(8, 504 - 32 * r, 146, 32), factor);
            const QRect upper = ScaledRect(QRect(8, 504 - 32 * (r + 1), 146, 32), factor);
            EXPECT_EQ(upper.bottom() + 1, lower.top());
        }
        EXPECT_GE(ScaledRect(QRect(8, 240, 257, 1), factor).height(), 1) << "a rule stays";
    }
    EXPECT_EQ(ScaledRect(QRect(8, 504, 146, 32), 1.0), QRect(8, 504, 146, 32));
    EXPECT_EQ(ScaledRect(QRect(8, 504, 146, 32), 2.0, QPoint(100, 7)), QRect(116, 1015, 292, 64));
}

TEST(ViewScaleTest, TheBoardStandsInTheMiddleOfTheSpareRoom) {
    EXPECT_EQ(CentredOrigin(QSize(597, 540), 1.0), QPoint(0, 0));
    EXPECT_EQ(CentredOrigin(QSize(1597, 540), 1.0), QPoint(500, 0));
    EXPECT_EQ(CentredOrigin(QSize(1194, 1280), 2.0), QPoint(0, 100));
    EXPECT_EQ(CentredOrigin(QSize(1920, 1080), 2.0), QPoint(363, 0));
}

TEST(ViewScaleTest, FontSizesAreWholePixelsAndTheDesignSizesStay) {
    for (double design : {9.0, 10.5, 12.0, 13.5, 14.25, 15.75, 16.5, 19.5}) {
        SCOPED_TRACE(design);
        EXPECT_DOUBLE_EQ(ScaledPointSize(design, 1.0), design);
        EXPECT_DOUBLE_EQ(ScaledPointSize(design, 2.0), 2 * design);
        const double pixels = ScaledPointSize(design, 1.37) / 0.75;
        EXPECT_DOUBLE_EQ(pixels, std::round(pixels));
        EXPECT_NEAR(ScaledPointSize(design, 1.37), design * 1.37, 0.375);
    }
    EXPECT_EQ(ScaledPixels(2, 1.0), 2);
    EXPECT_EQ(ScaledPixels(2, 3.0), 6);
    EXPECT_EQ(ScaledPixels(2, 0.1), 1);
}

TEST(ViewScaleTest, AWindowIsKeptWithinTheFreeAreaOfItsScreen) {
    const QRect area(0, 30, 1280, 994);
    struct Case {
        QRect window;
        QRect kept;
    };
    const Case cases[] = {
        {{100, 100, 597, 558}, {100, 100, 597, 558}},  // fits: unchanged
        {{900, 700, 597, 558}, {683, 466, 597, 558}},  // runs out right and below
        {{-50, 0, 597, 558}, {0, 30, 597, 558}},       // above and left of it
        {{200, 100, 3000, 2000}, {0, 30, 1280, 994}},  // larger: cut down to it
        {{200, 100, 3000, 300}, {0, 100, 1280, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x() << "," << c.window.y());
        EXPECT_EQ(KeptWithin(c.window, area), c.kept);
    }
}

}  // namespace
