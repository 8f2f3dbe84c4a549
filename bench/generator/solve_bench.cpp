// Speed of the solver on dealt 15-row boards, and of a clearable-only 15-row deal with its
// deals again: each iteration is one board or one deal, and the counters give the median,
// the slowest, and the shares of the answers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "generator/deal/deal_board.h"
#include "generator/deal/deal_clearable_board.h"
#include "generator/solver/solve_board.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"

namespace {

// Times the solver and two ways of dealing on boards of 15 rows at level 4. A benchmark makes one
// Game and deals onto its board again and again through the context, with a random source seeded
// by the same number in each benchmark. The steady clock is read around the measured call alone;
// that time goes to the library as the iteration's manual time and, in microseconds, into a vector
// which Report turns into counters once the loop is over.
struct Game {
    Board board;
    DealChoices choices;
    QuietWindow window;
    FakeTime time;
    StdRandomSource random{2026};
    // Stays below the board, window, random source and time it is built from, since members are
    // initialised in the order of their declaration.
    GameContext context{board, window, random, time};
    Game() {
        choices.level = 4;
        board.rows = 15;
    }
};

void Report(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    // Needs at least one sample, which the fixed iteration counts provide. For an even count this
    // is the upper of the two middle values: index 5000 of 10000. The caller's vector stays sorted
    // afterwards.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["slowest_us"] = micros.back();
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void BM_Solve15Rows(benchmark::State& state) {
    Game game;
    std::vector<double> micros;
    long answers[3] = {0, 0, 0};
    for (auto _ : state) {
        // The manual time leaves the deal out already; the pause keeps it out of the CPU time the
        // library reports beside it.
        state.PauseTiming();
        DealBoard(game.context, game.choices.form);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const SolveResult result = SolveBoard(game.board.tagGrid, game.board.rows, state.range(0));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(start, end));
        micros.push_back(Seconds(start, end) * 1e6);
        // The answer's number is the index, so the enum must keep clearable at 0, not clearable at
        // 1 and unknown at 2, as the percentages below read them.
        ++answers[static_cast<int>(result.answer)];
    }
    Report(state, micros);
    const double n = static_cast<double>(micros.size());
    state.counters["clearable_pct"] = 100.0 * static_cast<double>(answers[0]) / n;
    state.counters["not_pct"] = 100.0 * static_cast<double>(answers[1]) / n;
    state.counters["unknown_pct"] = 100.0 * static_cast<double>(answers[2]) / n;
}
// At the solver's own budget, and at the tenth of it.
BENCHMARK(BM_Solve15Rows)
    ->Arg(kDefaultPositionBudget / 10)
    ->Arg(kDefaultPositionBudget)
    ->Iterations(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The plain deal, as a baseline for the clearable-only one.
void BM_PlainDeal15Rows(benchmark::State& state) {
    Game game;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DealBoard(game.context, game.choices.form);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(start, end));
        micros.push_back(Seconds(start, end) * 1e6);
    }
    Report(state, micros);
}
BENCHMARK(BM_PlainDeal15Rows)->Iterations(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ClearableOnlyDeal15Rows(benchmark::State& state) {
    Game game;
    std::vector<double> micros;
    long dealtAgain = 0, mostDeals = 0, unproven = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ClearableDeal deal = DealClearableBoard(game.context, game.choices.form);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(start, end));
        micros.push_back(Seconds(start, end) * 1e6);
        // Deal counts of 1, 3 and 1 add one to dealtAgain and leave mostDeals at 3. These counters
        // are totals over the run, not averages per iteration.
        dealtAgain += deal.deals > 1 ? 1 : 0;
        mostDeals = std::max<long>(mostDeals, deal.deals);
        unproven += deal.proven ? 0 : 1;
    }
    Report(state, micros);
    state.counters["dealt_again"] = static_cast<double>(dealtAgain);
    state.counters["most_deals"] = static_cast<double>(mostDeals);
    state.counters["bound_reached"] = static_cast<double>(unproven);
}
BENCHMARK(BM_ClearableOnlyDeal15Rows)
    ->Iterations(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
