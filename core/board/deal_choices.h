// The choices the next deal follows, as the player makes them in the menus: the level, which
// sets the rows in play, the expression form and whether only clearable boards are dealt.
#pragma once

#include "core/board/types.h"

// The expression form of a mixed board, each group of its own form.
constexpr Int16 kMixedForm = 4;

// A fresh value holds the start-up choices: level 2, form 0, any board.
struct DealChoices {  // Module1's level and expressionForm
    Int16 level = 2;  // 1 practice, 2..4 ranked
    Int16 form = 0;   // 0..3 one form, kMixedForm mixed
    bool clearableOnly = false;
};
