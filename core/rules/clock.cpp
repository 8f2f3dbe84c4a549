#include "core/rules/clock.h"

#include <algorithm>

#include "core/algebra/number_text.h"

std::u16string ClockTick(Board& board, TimeOfDay& clock) {
    // The start and the difference are rounded separately, so the first tick may already
    // show one second.
    board.elapsedSeconds = RoundHalfEven(clock.SecondsSinceMidnight() - board.startSeconds);
    return u"Time: " + TimeDisplay(board.elapsedSeconds);
}

double PausableTime::SecondsSinceMidnight() {
    if (paused_)
        return pausedAt_ - pausedSpan_;
    return real_.SecondsSinceMidnight() - pausedSpan_;
}

void PausableTime::Pause() {
    if (paused_)
        return;
    pausedAt_ = real_.SecondsSinceMidnight();
    paused_ = true;
}

// A real clock set back during the pause gives no time back to the game.
void PausableTime::Resume() {
    if (!paused_)
        return;
    pausedSpan_ += std::max(0.0, real_.SecondsSinceMidnight() - pausedAt_);
    paused_ = false;
}

bool CanPause(const Board& board, bool clockRuns) {
    return clockRuns && HasDealtBoard(board);
}
