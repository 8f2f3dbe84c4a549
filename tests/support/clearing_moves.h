// An order of pairs that clears a dealt board, found by playing the rules themselves on a
// copy, so that a test can press the blocks of a whole game as a player would; and the
// first pair a player could take.
#pragma once

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "core/rules/pick_block.h"
#include "core/rules/undo_restart.h"
#include "tests/support/fakes.h"

using Moves = std::vector<std::pair<Int16, Int16>>;

namespace clearing {

inline bool Cleared(const Board& board) {
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r < board.rows; ++r)
            if (board.tagGrid[c][r] != EMPTY)
                return false;
    return true;
}

inline bool Aligned(int a, int b) {
    const int dc = std::abs(ColumnOf(a) - ColumnOf(b));
    const int dr = std::abs(RowOf(a) - RowOf(b));
    return dc == 0 || dr == 0 || (dc == 1 && dr == 1);
}

// Blocks a and b both stand in play, are partners and stand where the rules let them pair.
inline bool Playable(const Board& board, int a, int b) {
    if (RowOf(a) >= board.rows || RowOf(b) >= board.rows)
        return false;
    const Int16 ta = board.tagGrid[ColumnOf(a)][RowOf(a)];
    const Int16 tb = board.tagGrid[ColumnOf(b)][RowOf(b)];
    return ta != EMPTY && ta + tb == 0 && Aligned(a, b);
}

// Depth-first over the pairs the rules accept; undo takes a dead end back. The budget
// bounds the search on a deal with many dead ends.
inline bool ClearFrom(TestGame& g, Moves& moves, int& budget) {
    if (Cleared(g.board))
        return true;
    for (int a = 0; a < kBlockCount; ++a) {
        for (int b = a + 1; b < kBlockCount; ++b) {
            if (!Playable(g.board, a, b) || --budget < 0)
                continue;
            PickBlock(g.game, static_cast<Int16>(a));
            PickBlock(g.game, static_cast<Int16>(b));
            moves.emplace_back(a, b);
            if (ClearFrom(g, moves, budget))
                return true;
            moves.pop_back();
            UndoMove(g.game);
        }
    }
    return false;
}

}  // namespace clearing

// The moves that clear this board, or nothing when the search finds none within its budget.
inline std::optional<Moves> ClearingMoves(const Board& board, int budget = 20000) {
    TestGame g;
    g.board = board;
    Moves moves;
    if (clearing::ClearFrom(g, moves, budget))
        return moves;
    return std::nullopt;
}

// The first pair a player could take on this board, lowest block index first; nothing on a
// stuck or cleared board.
inline std::optional<std::pair<Int16, Int16>> PlayablePair(const Board& board) {
    for (int a = 0; a < kBlockCount; ++a)
        for (int b = a + 1; b < kBlockCount; ++b)
            if (clearing::Playable(board, a, b))
                return std::pair{static_cast<Int16>(a), static_cast<Int16>(b)};
    return std::nullopt;
}
