#include "core/rules/clock.h"

#include "core/algebra/number_text.h"

std::u16string ClockTick(Board& board, TimeOfDay& clock) {
    // The start and the difference are rounded separately, so the first tick may already
    // show one second.
    board.elapsedSeconds = RoundHalfEven(clock.SecondsSinceMidnight() - board.startSeconds);
    return u"Time: " + TimeDisplay(board.elapsedSeconds);
}
