// Time of one review deal at 上級 beside the plain deal of the same level, with one due kind
// or all eight, their errors planted or not, and with 解ける盤面だけ, whose solver runs after
// every deal. Run: build/bench/generator/review_deal_bench --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include "core/board/names.h"
#include "generator/deal/deal_board.h"
#include "generator/deal/deal_clearable_board.h"
#include "generator/deal/review_deal.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"

namespace {

struct BenchGame {
    explicit BenchGame(Int16 form) {
        choices.level = 4;
        choices.form = form;
        board.rows = RowsForLevel(choices.level);
    }
    Board board;
    DealChoices choices;
    QuietWindow window;
    FakeTime time;
    StdRandomSource random{20240601};
    GameContext game{board, window, random, time};
};

// Argument 0: the due kinds, 1 (divide-neg with a planted sign error), 8 (every kind, the
// errors that fit them planted) or 0 (every kind, nothing planted); argument 1: the form in
// force; argument 2: 解ける盤面だけ.
std::vector<DueKind> DueKinds(std::int64_t which) {
    if (which == 1)
        return {{ExpressionKind::DivideNeg, 3, PickError::Sign}};
    const PickError errors[] = {PickError::Combine,   PickError::Sign,      PickError::Constant,
                                PickError::Sign,      PickError::Operation, PickError::Sign,
                                PickError::Operation, PickError::Sign};
    std::vector<DueKind> due;
    for (std::size_t k = 0; k < kExpressionKinds.size(); ++k) {
        DueKind d{kExpressionKinds[k], static_cast<int>(8 - k), std::nullopt};
        if (which == 8)
            d.error = errors[k];
        due.push_back(d);
    }
    return due;
}

void BM_ReviewDeal(benchmark::State& state) {
    BenchGame g(static_cast<Int16>(state.range(1)));
    const std::vector<DueKind> due = DueKinds(state.range(0));
    g.choices.clearableOnly = state.range(2) != 0;
    for (auto _ : state) {
        DealReview(g.game, due, g.choices);
        benchmark::DoNotOptimize(g.board.tagGrid);
    }
}

// Baseline: the plain deal of the same level and form.
void BM_PlainDeal(benchmark::State& state) {
    BenchGame g(static_cast<Int16>(state.range(0)));
    const bool clearableOnly = state.range(1) != 0;
    for (auto _ : state) {
        if (clearableOnly)
            DealClearableBoard(g.game, g.choices.form);
        else
            DealBoard(g.game, g.choices.form);
        benchmark::DoNotOptimize(g.board.tagGrid);
    }
}

BENCHMARK(BM_PlainDeal)
    ->ArgNames({"form", "clearable"})
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({0, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReviewDeal)
    ->ArgNames({"due", "form", "clearable"})
    ->Args({1, 0, 0})
    ->Args({1, 3, 0})
    ->Args({8, 0, 0})
    ->Args({0, 4, 0})
    ->Args({8, 4, 0})
    ->Args({1, 0, 1})
    ->Args({8, 0, 1})
    ->Args({8, 4, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
