#include "core/rules/clock.h"

#include <gtest/gtest.h>

#include "core/rules/clock.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

namespace {

// The time the game reads, real time in steps: a pause from 130 to 500 leaves 370 seconds
// out; a second one from 510.5 to 520 another 9.5.
TEST(PausableTime, StandsStillWhilePausedAndLeavesEverySpanPausedOut) {
    FakeTime real;
    PausableTime game(real);
    enum What { kRead, kPause, kResume };
    struct Step {
        double real;
        What what;
        bool paused;
        double gameTime;
    };
    const Step steps[] = {
        {100, kRead, false, 100},   {130, kPause, true, 130},     {200, kRead, true, 130},
        {500, kResume, false, 130}, {510.5, kRead, false, 140.5}, {510.5, kPause, true, 140.5},
        {515, kPause, true, 140.5}, {520, kResume, false, 140.5}, {521, kResume, false, 141.5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.real);
        real.now = s.real;
        if (s.what == kPause)
            game.Pause();
        if (s.what == kResume)
            game.Resume();
        EXPECT_EQ(game.Paused(), s.paused);
        EXPECT_DOUBLE_EQ(game.SecondsSinceMidnight(), s.gameTime);
    }
}

// A real clock set back while the game is paused gives the game no seconds back.
TEST(PausableTime, AClockSetBackDuringThePauseTakesNothingFromThePlayedTime) {
    FakeTime real;
    PausableTime game(real);
    real.now = 1000;
    game.Pause();
    real.now = 400;
    game.Resume();
    real.now = 410;
    EXPECT_DOUBLE_EQ(game.SecondsSinceMidnight(), 410);
}

TEST(PausableTime, TheClockTickOnItShowsOnlyTheSecondsPlayed) {
    TestGame t;
    PausableTime game(t.time);
    t.board.startSeconds = 100;
    t.time.now = 165;
    game.Pause();
    t.time.now = 4000;
    EXPECT_EQ(ClockTick(t.board, game), u"Time: 0:01:05");
    game.Resume();
    t.time.now = 4001;
    EXPECT_EQ(ClockTick(t.board, game), u"Time: 0:01:06");
    EXPECT_EQ(t.board.elapsedSeconds, 66);
}

TEST(CanPause, OnlyADealtGameWhoseClockRuns) {
    Board board;
    EXPECT_FALSE(CanPause(board, true));  // the numbered blocks before the first deal
    SetUpBoard(board, 7, {{1, -1}});
    EXPECT_TRUE(CanPause(board, true));
    EXPECT_FALSE(CanPause(board, false));  // cleared or stuck
}

}  // namespace
