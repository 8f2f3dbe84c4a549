// What a withdrawn pick is told as, in the player's language: what the two blocks are worth,
// every error an answer picked for an expression makes, which expression a wrong answer
// belongs to, or that the two are both expressions, both answers, or out of line.
#pragma once

#include <QString>

#include "core/board/board.h"
#include "core/board/game_observer.h"

// The board is as it was before the second press; the two blocks in either order.
QString ExplainWithdrawnPick(const Board& board, Int16 firstIndex, Int16 secondIndex,
                             PickRefusal reason);
