// The clock tick: whole seconds since the deal and the clock button's caption.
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
