// Everything a board operation works on: the board, the program-wide values, the window,
// the random source, the time of day and whoever watches the game.
#pragma once

#include "core/board.h"
#include "core/game_observer.h"
#include "core/module1.h"
#include "core/random_source.h"
#include "core/time_of_day.h"
#include "core/window_ops.h"

struct GameContext {
    Board& board;
    Module1& module1;
    WindowOps& window;
    RandomSource& random;
    TimeOfDay& clock;
    // Told what happens in the game; none by default, and then nothing is told.
    GameObserver* observer = nullptr;
};
