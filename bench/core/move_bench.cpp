// Speed of the rules: one move (both presses, with the examination of the board after it)
// and a whole cleared 15-row game, on dealt boards, with window operations that do nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "core/rules/check_board.h"
#include "core/rules/pick_block.h"
#include "generator/deal/deal_board.h"
#include "tests/support/quiet_window.h"

namespace {

// The clock stands still at 36000 seconds, ten in the morning, so the time of day is the same for
// every move.
class FixedTime : public TimeOfDay {
  public:
    double SecondsSinceMidnight() override { return 36000.0; }
};

// `context` refers to the other members: assigning to `board` or `random` in place is seen by the
// next rules call. A copied Game would still have its context tied to the first one's members.
struct Game {
    Board board;
    QuietWindow window;
    StdRandomSource random{1};
    FixedTime time;
    GameContext context{board, window, random, time};
};

using Pair = std::pair<Int16, Int16>;

// A board of expression form 0 at `level`.
Board Deal(Game& game, Int16 level, std::uint64_t seed) {
    // Seeding afresh makes the board depend on `seed` alone, not on earlier deals from the same
    // Game.
    game.random = StdRandomSource(seed);
    // Level 1 gives 3 rows and level 4 gives 15; the deal needs the count beforehand.
    game.board.rows = static_cast<Int16>(4 * level - 1);
    DealBoard(game.context, 0);
    return game.board;
}

// The pair the move finder offers first on this board; hintSecond stays -1 without one.
Pair FirstPlayablePair(Game& game, const Board& board) {
    game.board = board;
    CheckBoard(game.context);
    return {game.board.hintFirst, game.board.hintSecond};
}

// Cells are numbered column × 15 + row. Cells 0 and 45 share a row and 0 and 16 touch diagonally,
// so both pass; 0 and 32 are two columns and two rows apart and fail.
bool InLine(int a, int b) {
    int dc = std::abs(a / 15 - b / 15), dr = std::abs(a % 15 - b % 15);
    return dc == 0 || dr == 0 || (dc == 1 && dr == 1);
}

// Random playable pairs until the board is empty or stuck; the moves of a cleared game.
bool TryToClear(Game& game, const Board& dealt, std::mt19937& choose, std::vector<Pair>& moves) {
    game.board = dealt;
    moves.clear();
    for (;;) {
        std::vector<Pair> pairs;
        for (int a = 0; a < 60; ++a)
            for (int b = a + 1; b < 60; ++b) {
                // The tags of a matching pair cancel out, such as 3 and -3. The row check is
                // needed because the numbering keeps 15 places a column even on shorter boards.
                Int16 ta = game.board.tagGrid[a / 15][a % 15];
                Int16 tb = game.board.tagGrid[b / 15][b % 15];
                if (a % 15 < game.board.rows && b % 15 < game.board.rows && ta != EMPTY &&
                    ta + tb == 0 && InLine(a, b))
                    pairs.emplace_back(a, b);
            }
        // With no pair left, the first cell alone decides between cleared and stuck.
        if (pairs.empty())
            return game.board.tagGrid[0][0] == EMPTY;
        // The caller's generator runs on from one attempt to the next, so a retry of the same
        // board can take another path.
        Pair p = pairs[choose() % pairs.size()];
        moves.push_back(p);
        PickBlock(game.context, p.first);
        PickBlock(game.context, p.second);
    }
}

// Dealt 15-row boards with the first pair the move finder offers on each.
struct FirstMoves {
    std::vector<Board> boards;
    std::vector<Pair> pairs;
    FirstMoves() {
        Game game;
        // Seeds whose board offers no pair are passed over until 64 boards are kept, and
        // `boards[i]` always belongs to `pairs[i]`.
        for (std::uint64_t seed = 1; boards.size() < 64; ++seed) {
            Board dealt = Deal(game, 4, seed);
            Pair pair = FirstPlayablePair(game, dealt);
            if (pair.second < 0)
                continue;
            boards.push_back(dealt);
            pairs.push_back(pair);
        }
    }
};

const FirstMoves& Moves() {
    // Built once, on the first call, which both benchmarks make before their loops, so they
    // measure the same boards.
    static const FirstMoves moves;
    return moves;
}

void BM_OneMove(benchmark::State& state) {
    const FirstMoves& moves = Moves();
    Game game;
    std::size_t i = 0;
    for (auto _ : state) {
        // The presses change the board, so each iteration starts from a fresh copy, made before
        // the clock starts.
        game.board = moves.boards[i];
        const Pair pair = moves.pairs[i];
        auto start = std::chrono::steady_clock::now();
        PickBlock(game.context, pair.first);
        PickBlock(game.context, pair.second);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(game.board.hintSecond);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        i = (i + 1) % moves.boards.size();
    }
}
BENCHMARK(BM_OneMove)->UseManualTime();

// Baseline: the examination alone on the same boards, before the move.
void BM_CheckBoardOnly(benchmark::State& state) {
    const FirstMoves& moves = Moves();
    Game game;
    std::size_t i = 0;
    for (auto _ : state) {
        game.board = moves.boards[i];
        auto start = std::chrono::steady_clock::now();
        CheckBoard(game.context);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(game.board.hintSecond);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        i = (i + 1) % moves.boards.size();
    }
}
BENCHMARK(BM_CheckBoardOnly)->UseManualTime();

void BM_WholeClearedGame15Rows(benchmark::State& state) {
    Game game;
    std::mt19937 choose(7);
    Board dealt;
    std::vector<Pair> moves;
    // Up to 1000 random games are tried on each seed's board before the next seed. The search ends
    // with `dealt` and `moves` holding a board and the game that cleared it.
    for (std::uint64_t seed = 1;; ++seed) {
        dealt = Deal(game, 4, seed);
        bool cleared = false;
        for (int attempt = 0; attempt < 1000 && !cleared; ++attempt)
            cleared = TryToClear(game, dealt, choose, moves);
        if (cleared)
            break;
    }
    for (auto _ : state) {
        // The recorded moves fit only this board as it was dealt, so it is put back before each
        // replay.
        game.board = dealt;
        auto start = std::chrono::steady_clock::now();
        for (const Pair& p : moves) {
            PickBlock(game.context, p.first);
            PickBlock(game.context, p.second);
        }
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(game.board.moveCounter);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["moves"] = static_cast<double>(moves.size());
}
BENCHMARK(BM_WholeClearedGame15Rows)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
