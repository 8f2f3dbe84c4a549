// The examination after every move: board cleared, a playable pair to remember as the hint
// pair, or a stuck board.
#pragma once

#include "core/game_context.h"

void CheckBoard(GameContext& game);
// Looks for a partner of the scan cell (scanCol, scanRow); sets hintSecond on a hit.
void FindPartner(Board& board);
// The end of a cleared game: clock stopped, congratulation, result to the results window.
void GameCleared(GameContext& game);
