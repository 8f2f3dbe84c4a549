// Everything a board operation works on: the board, the window, the random source, the time
// of day and whoever watches the game.
#pragma once

#include "core/board/board.h"
#include "core/board/game_observer.h"
#include "core/board/window_ops.h"
#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"

struct GameContext {
    Board& board;
    WindowOps& window;
    RandomSource& random;
    TimeOfDay& clock;
    // Told what happens in the game; none by default, and then nothing is told.
    GameObserver* observer = nullptr;
};
