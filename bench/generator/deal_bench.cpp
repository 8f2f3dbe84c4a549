// Time and draws of one deal at every level, in one form and in mixed mode.
#include <benchmark/benchmark.h>

#include "core/board/names.h"
#include "generator/deal/deal_board.h"
#include "generator/deal/numbered_deal.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"

namespace {

// Arguments: level, expression form.
void BM_DealBoard(benchmark::State& state) {
    Board board;
    DealChoices choices;
    QuietWindow window;
    FakeTime time;
    StdRandomSource source(20240601);
    CountingRandom random(source);
    choices.level = static_cast<Int16>(state.range(0));
    choices.form = static_cast<Int16>(state.range(1));
    board.rows = RowsForLevel(choices.level);
    GameContext game{board, window, random, time};
    for (auto _ : state) {
        DealBoard(game, choices.form);
        benchmark::DoNotOptimize(board.tagGrid);
    }
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(random.taken), benchmark::Counter::kAvgIterations);
}

// A new game as the window deals it: a number drawn from the game's source, then the board
// of that number from its own source. Beside BM_DealBoard it shows what the number costs.
void BM_DealNumberedBoard(benchmark::State& state) {
    Board board;
    DealChoices choices;
    QuietWindow window;
    FakeTime time;
    StdRandomSource random(20240601);
    choices.level = static_cast<Int16>(state.range(0));
    choices.form = static_cast<Int16>(state.range(1));
    board.rows = RowsForLevel(choices.level);
    GameContext game{board, window, random, time};
    for (auto _ : state) {
        DealNumberedBoard(game, DrawBoardNumber(random), choices);
        benchmark::DoNotOptimize(board.tagGrid);
    }
}

// Baseline: the draws alone, as many as a mixed 15-row deal takes (the argument).
void BM_DrawsOnly(benchmark::State& state) {
    StdRandomSource source(20240601);
    const auto draws = state.range(0);
    for (auto _ : state) {
        double sum = 0;
        for (std::int64_t i = 0; i < draws; ++i)
            sum += source.NextDraw();
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_DealBoard)
    ->ArgNames({"level", "form"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({4, 2})
    ->Args({4, 3})
    ->Args({1, 4})
    ->Args({2, 4})
    ->Args({3, 4})
    ->Args({4, 4})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DealNumberedBoard)
    ->ArgNames({"level", "form"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({4, 2})
    ->Args({4, 4})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawsOnly)->Arg(691)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
