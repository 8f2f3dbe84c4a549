// Whole numbers and times as the blocks, buttons and results window write them.
#pragma once

#include <string>

#include "core/board/types.h"

// One blank and the digits for 0 or more, a hyphen-minus and the digits below 0.
std::u16string NumberText(int v);

// Seconds as a time of day: hours without a leading zero, minutes and seconds in two
// digits (65 -> "0:01:05"). Hours do not wrap at 24: 90,000 seconds read "25:00:00".
std::u16string TimeDisplay(Int32 seconds);

// Nearest whole number, halves to the even neighbour (100.5 -> 100, 101.5 -> 102).
Int32 RoundHalfEven(double seconds);
