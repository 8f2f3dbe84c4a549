/*
 * Seeds a random source with the board number and runs the plain or clearable deal on it.
 */
#include "generator/deal/numbered_deal.h"

#include "core/platform/random_source.h"
#include "generator/deal/deal_board.h"
#include "generator/deal/deal_clearable_board.h"

Int32 DrawBoardNumber(RandomSource& random) {
    constexpr double kCount = kLastBoardNumber - kFirstBoardNumber + 1;
    // A draw of 0.5 gives 1 + 499999 = 500000.
    return kFirstBoardNumber + static_cast<Int32>(random.NextDraw() * kCount);
}

void DealNumberedBoard(GameContext& game, Int32 number, const DealChoices& choices) {
    SplitMixRandomSource source(static_cast<std::uint64_t>(number));
    // Only the source is swapped, so game.random does not advance.
    GameContext numbered{game.board, game.window, source, game.clock};
    if (choices.clearableOnly)
        DealClearableBoard(numbered, choices.form);
    else
        DealBoard(numbered, choices.form);
}
