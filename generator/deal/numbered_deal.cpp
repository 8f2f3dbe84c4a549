#include "generator/deal/numbered_deal.h"

#include "core/platform/split_mix_random.h"
#include "generator/deal/deal_board.h"
#include "generator/deal/deal_clearable_board.h"

Int32 DrawBoardNumber(RandomSource& random) {
    constexpr double kCount = kLastBoardNumber - kFirstBoardNumber + 1;
    return kFirstBoardNumber + static_cast<Int32>(random.NextDraw() * kCount);
}

void DealNumberedBoard(GameContext& game, Int32 number, bool clearableOnly) {
    SplitMixRandomSource source(static_cast<std::uint64_t>(number));
    GameContext numbered{game.board, game.module1, game.window, source, game.clock};
    if (clearableOnly)
        DealClearableBoard(numbered);
    else
        DealBoard(numbered);
    game.module1.boardNumber = number;
}
