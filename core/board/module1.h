// The program-wide values: one object that the program creates once at start-up and a
// test creates fresh. Plain C++, so that the board rules can use it without Qt.
#pragma once

#include "core/board/bounded_array.h"
#include "core/board/types.h"

using PersonalBest = BoundedGrid<Int16, 0, 15, 0, 2>;

// A fresh Module1 holds the start-up values: level 2, expression form 0, no result,
// Search not used, every personal best 3600 seconds.
struct Module1 {
    Int16 level = 2;
    Int16 expressionForm = 0;  // 0..3 one form, 4 mixed
    Int16 resultSeconds = 0;   // seconds of the game just cleared; 0 = no result
    Int16 searchUsed = 0;      // 1 = this game may not be ranked
    Int32 boardNumber = 0;     // number of the board dealt last, 1..999999; 0 before any deal
    PersonalBest personalBest;

    Module1() { personalBest.FillAll(3600); }
};

constexpr Int16 kMixedForm = 4;

// Category of the ranking: 0..14 for levels 2..4; level 1 gives -5..-1 and is never ranked.
constexpr int Category(Int16 level, Int16 expressionForm) {
    return level * 5 + expressionForm - 10;
}
