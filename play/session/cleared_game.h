// A cleared game as the session announces it: its result, the board and the choices it was
// played on, and whether the result may enter the ranking and, when not, why.
#pragma once

#include <optional>

#include "core/board/types.h"

// Why a game's result is kept out of the ranking: the practice level is never ranked; サーチ
// used, a review board (dealt from the pupil's own mistakes) and a game played with the
// mistakes explained are not. Of several, the first here is the one told.
enum class UnrankedReason { Practice, Hint, Review, Explanations };

struct ClearedGame {
    Int16 seconds = 0;      // the game's time, as far as a ranking holds it
    Int32 boardNumber = 0;  // 0 for a review board
    Int16 level = 2;
    Int16 form = 0;
    std::optional<UnrankedReason> unranked;

    bool Ranked() const { return !unranked; }
    // The practice level opens no results window: the congratulation is all.
    bool ResultsWanted() const { return unranked != UnrankedReason::Practice; }
};
