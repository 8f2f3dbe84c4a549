// The examination after every move: board cleared, a playable pair to remember as the hint
// pair, or a stuck board.
#pragma once

#include <optional>
#include <string>

#include "core/board/game_context.h"

// Returns how the game ended, when it did: the board is empty, or no pair is left. The rules
// show nothing themselves; whoever runs the game announces the end once the move is over.
std::optional<GameEnd> CheckBoard(GameContext& game);
// Looks for a partner of the scan cell (scanCol, scanRow); sets hintSecond on a hit.
void FindPartner(Board& board);
// Remembers the first pair the scan of the board in play finds as the hint pair, cell by
// cell from column 0, row 0 up; hintSecond -1 when there is none. Shows nothing.
bool FindHintPair(Board& board);
// The end of a cleared game: the clock stopped and no move left to take back.
void GameCleared(GameContext& game);
// The time a cleared game's result gives: its elapsed seconds, as far as a ranking holds them.
Int16 ResultSeconds(const Board& board);

// The modal message that announces each end, with its exclamation icon and OK: text and
// title, in the game's own language.
struct EndMessage {
    std::u16string text;
    std::u16string title;
};
EndMessage MessageFor(GameEnd end);
