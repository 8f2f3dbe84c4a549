// The marks on the block buttons: the pick mark on a first press and the hint marks that
// サーチ puts on the remembered playable pair, each taken away once what it marks is no
// longer what the game means.
#pragma once

#include "core/board/game_context.h"

// Underlines both blocks of the remembered hint pair, and says whether it did: it does
// nothing when no hint pair is remembered, nor on the numbered blocks before the first
// deal until a move was made on them.
bool ShowHintPair(GameContext& game);
// Whether a hint pair can be shown right now: the menus offer サーチ then. A dealt board
// offers it from the deal on, since every deal and restart finds its pair.
bool CanShowHintPair(const Board& board);
// Clears the underline on both blocks of the remembered hint pair; the pair stays remembered.
void ClearHintMarks(GameContext& game);
// No pick is pending any more: the italic mark goes and the next press is a first pick.
void WithdrawPick(GameContext& game);
