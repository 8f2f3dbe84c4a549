// The marks on the block buttons: the pick mark on a first press and the hint marks that
// サーチ puts on the remembered playable pair, each taken away once what it marks is no
// longer what the game means.
#pragma once

#include "core/board/game_context.h"

// Underlines both blocks of the remembered hint pair, and says whether it did: it does
// nothing before the first move or when no hint pair is remembered.
bool ShowHintPair(GameContext& game);
// Whether a hint pair can be shown right now: the menus offer サーチ then.
bool CanShowHintPair(const Board& board);
// Clears the underline on both blocks of the remembered hint pair; the pair stays remembered.
void ClearHintMarks(GameContext& game);
// No pick is pending any more: the italic mark goes and the next press is a first pick.
void WithdrawPick(GameContext& game);
