// The pick mark and the hint marks on the block buttons, taken away once what they mark is
// no longer what the game means.
#pragma once

#include "core/board/game_context.h"

// Clears the underline on both blocks of the remembered hint pair; the pair stays remembered.
void ClearHintMarks(GameContext& game);
// No pick is pending any more: the italic mark goes and the next press is a first pick.
void WithdrawPick(GameContext& game);
