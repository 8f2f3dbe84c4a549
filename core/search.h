// Search: underlines the remembered playable pair and marks the game as helped.
#pragma once

#include "core/game_context.h"

// Does nothing before the first move or when no hint pair is remembered.
void Search(GameContext& game);
// Whether the menus offer Restart / Undo and Search right now.
bool CanRestartOrUndo(const Board& board);
bool CanSearch(const Board& board);
