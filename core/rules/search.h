// Search: underlines the remembered playable pair and marks the game as helped.
#pragma once

#include "core/board/game_context.h"

// Does nothing before the first move or when no hint pair is remembered.
void Search(GameContext& game);
// Whether the menus offer Restart, Undo and Search right now. Moves made on the numbered
// blocks before the first deal can be undone, but there is no dealt board to restart.
bool CanRestart(const Board& board);
bool CanUndo(const Board& board);
bool CanSearch(const Board& board);
