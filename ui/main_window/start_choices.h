// The choices a run of the game starts with, where they differ from the menus' own start:
// each one left empty keeps what the main window starts with.
#pragma once

#include <optional>

#include "core/board/types.h"

struct StartChoices {
    std::optional<Int16> level;           // 1..4
    std::optional<Int16> expressionForm;  // 0..4
    std::optional<bool> clearableOnly;    // for this run; the remembered choice stays
    std::optional<Int32> boardNumber;     // dealt at once when given
    bool classRanking = false;            // the ranking file is a class's, named for the run
};
