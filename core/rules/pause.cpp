#include "core/rules/pause.h"

#include <algorithm>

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
