// A game set up for numbered deals at one level and form, as the window deals them.
#pragma once

#include "core/board/names.h"
#include "generator/deal/numbered_deal.h"
#include "tests/support/fakes.h"

// A game whose own random source is empty: a numbered deal that drew from it would throw.
struct NumberedGame : TestGame {
    NumberedGame(Int16 level, Int16 form) { SetChoice(level, form); }
    void SetChoice(Int16 level, Int16 form) {
        choices.level = level;
        choices.form = form;
        board.rows = RowsForLevel(level);
    }
    void Deal(Int32 number, bool clearableOnly = false) {
        window.ClearCalls();
        choices.clearableOnly = clearableOnly;
        DealNumberedBoard(game, number, choices);
    }
};
