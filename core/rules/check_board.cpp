#include "core/rules/check_board.h"

#include <algorithm>
#include <limits>

namespace {

// The tags of the blocks left add up to 0, so the sum over the cells in play is 100 times
// the number of EMPTY cells.
int TagSumInPlay(const Board& board) {
    int sum = 0;
    for (int c = 0; c <= 3; ++c) {
        const BoundedArray<Int16, -1, 15>& column = board.tagGrid[c];
        for (int r = 0; r <= board.rows - 1; ++r)
            sum += column[r];
    }
    return sum;
}

// The looks at the edges read the sentinel cells, which never hold a partner of a block;
// a hit must still be a cell in play so that the hint pair always names two buttons.
bool IsHit(const Board& board, int c, int r, Int16 t) {
    return board.tagGrid[c][r] == -t && c <= 3 && r >= 0 && r <= board.rows - 1;
}

}  // namespace

void FindPartner(Board& board) {
    const int c = board.scanCol;
    const int r = board.scanRow;
    const Int16 t = board.tagGrid[c][r];
    for (int i = 1; i <= board.rows - r - 1; ++i) {
        if (IsHit(board, c, r + i, t)) {
            board.hintSecond = BlockIndex(c, r + i);
            return;
        }
    }
    for (int i = 1; i <= 3 - c; ++i) {
        if (IsHit(board, c + i, r, t)) {
            board.hintSecond = BlockIndex(c + i, r);
            return;
        }
    }
    if (IsHit(board, c + 1, r + 1, t)) {
        board.hintSecond = BlockIndex(c + 1, r + 1);
        return;
    }
    if (IsHit(board, c + 1, r - 1, t))
        board.hintSecond = BlockIndex(c + 1, r - 1);
}

bool FindHintPair(Board& board) {
    board.hintSecond = -1;
    for (board.scanCol = 0; board.scanCol <= 3; ++board.scanCol) {
        for (board.scanRow = 0; board.scanRow <= board.rows - 1; ++board.scanRow) {
            FindPartner(board);
            if (board.hintSecond != -1) {
                board.hintFirst = BlockIndex(board.scanCol, board.scanRow);
                return true;
            }
        }
    }
    return false;
}

std::optional<GameEnd> CheckBoard(GameContext& game) {
    Board& board = game.board;
    if (TagSumInPlay(board) == board.rows * 400) {
        // The pair just taken was the last: an empty board has none to offer サーチ.
        board.hintSecond = -1;
        GameCleared(game);
        return GameEnd::Cleared;
    }
    if (FindHintPair(board))
        return std::nullopt;
    // The clock runs on while the player reads the message; it stops once that is closed.
    return GameEnd::Stuck;
}

void GameCleared(GameContext& game) {
    game.window.SetTimerInterval(0);
    game.board.moveCounter = 1;
}

// A game of more than 9:06:07 passes the largest time the results window can hold.
Int16 ResultSeconds(const Board& board) {
    return static_cast<Int16>(std::clamp<Int32>(board.elapsedSeconds,
                                                std::numeric_limits<Int16>::min(),
                                                std::numeric_limits<Int16>::max()));
}

EndMessage MessageFor(GameEnd end) {
    if (end == GameEnd::Stuck)
        return {u"もうできません", u"ダメ"};
    return {u"おめでとう", u"いい"};
}
