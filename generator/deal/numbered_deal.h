// Numbered boards: every deal has a number, 1 to 999999, and the number alone decides the
// board at a given level, expression form and choice of clearable boards, on every machine.
#pragma once

#include "core/board/deal_choices.h"
#include "core/board/game_context.h"
#include "core/board/types.h"

constexpr Int32 kFirstBoardNumber = 1;
constexpr Int32 kLastBoardNumber = 999999;

constexpr bool IsBoardNumber(long long n) {
    return n >= kFirstBoardNumber && n <= kLastBoardNumber;
}

// A number for a new game, one draw from the game's random source, each number as likely.
Int32 DrawBoardNumber(RandomSource& random);

// Deals board `number` (1..999999) in the expression form chosen, with every rule of the
// plain deal, its draws taken from the number's own source instead of the game's. With
// clearable boards only the deals again until one is proven clearable come from the same
// source. The rows in play are the board's; whoever deals keeps the number.
void DealNumberedBoard(GameContext& game, Int32 number, const DealChoices& choices);
