// The board a number deals at a level and form, through the deal alone, to compare with
// what the main window shows after a deal.
#pragma once

#include "core/board/names.h"
#include "generator/deal/numbered_deal.h"
#include "tests/support/fakes.h"

inline Board NumberedBoard(Int32 number, Int16 level, Int16 form, bool clearableOnly = false) {
    TestGame g;
    g.choices = {level, form, clearableOnly};
    g.board.rows = RowsForLevel(level);
    DealNumberedBoard(g.game, number, g.choices);
    return g.board;
}
