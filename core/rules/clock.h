// The game's clock: its tick, whole seconds since the deal and the clock button's caption,
// and its pause, which stands the time the game reads still.
#pragma once

#include <string>

#include "core/board/board.h"
#include "core/platform/time_of_day.h"

constexpr Int16 kClockInterval = 200;  // milliseconds between ticks while a game runs

// Stores the seconds since the deal in elapsedSeconds and returns the clock button's
// caption, "Time: " and the time display.
std::u16string ClockTick(Board& board, TimeOfDay& clock);

// Caption of the clock button before the first deal.
inline const std::u16string kClockDesignCaption = u"Time:  0:00:00";

// The time of day as the game counts it: the real one less every span spent paused. The
// clock's start and its ticks both read this time, so the elapsed seconds are measured from
// the deal's start moved on by the spans paused, and whatever the real time of day does
// (rising past midnight, a clock set by hand) it does here too. While paused, the time
// stands still and afterwards goes on from the moment it stood at.
class PausableTime : public TimeOfDay {
  public:
    explicit PausableTime(TimeOfDay& real) : real_(real) {}

    // While paused, the moment the pause began.
    double SecondsSinceMidnight() override;

    bool Paused() const { return paused_; }
    // Both do nothing when the game is already in the state asked for.
    void Pause();
    void Resume();

  private:
    TimeOfDay& real_;
    bool paused_ = false;
    double pausedAt_ = 0.0;    // real time of day at the start of the pause under way
    double pausedSpan_ = 0.0;  // real seconds of every pause that has ended
};

// A game can be paused while it runs: from its deal until the board is cleared or found
// stuck, which stop the clock. A restart sets the clock and so the game running again.
bool CanPause(const Board& board, bool clockRuns);
