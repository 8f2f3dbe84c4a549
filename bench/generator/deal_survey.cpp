// Deals a million mixed 15-row boards from one seed and reports how many had to start
// over and how long the slowest deal took.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "generator/deal/deal_board.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"

int main(int argc, char** argv) {
    // The first argument is the number of deals and the second the seed.
    const long deals = argc > 1 ? std::atol(argv[1]) : 1000000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    Board board;
    DealChoices choices;
    QuietWindow window;
    FakeTime time;
    StdRandomSource source(seed);
    // The wrapper counts draws across the whole run. All deals share one stream, so a given deal
    // comes up again only by running from the start with the same seed.
    CountingRandom random(source);
    choices.level = 4;
    choices.form = kMixedForm;
    board.rows = 15;
    GameContext game{board, window, random, time};

    std::vector<double> micros(static_cast<std::size_t>(deals));
    long redeals = 0;
    std::size_t mostDraws = 0;
    std::vector<std::size_t> drawsOf(static_cast<std::size_t>(deals));
    double slowestRedeal = 0;
    for (long n = 0; n < deals; ++n) {
        // Both counters only run on, so a deal's share is the difference from before it.
        const long long captionsBefore = window.captions;
        const std::size_t drawsBefore = random.taken;
        const auto start = std::chrono::steady_clock::now();
        DealBoard(game, choices.form);
        const auto end = std::chrono::steady_clock::now();
        micros[static_cast<std::size_t>(n)] =
            std::chrono::duration<double, std::micro>(end - start).count();
        const std::size_t taken = random.taken - drawsBefore;
        drawsOf[static_cast<std::size_t>(n)] = taken;
        mostDraws = std::max(mostDraws, taken);
        // A 15-row board has 4 × 15 = 60 cells; more captions than that within one deal count as
        // having started over.
        if (window.captions - captionsBefore > 60) {
            ++redeals;
            slowestRedeal = std::max(slowestRedeal, micros[static_cast<std::size_t>(n)]);
        }
    }
    // The position is taken from the times in dealing order, counted from 0, so that it also finds
    // the draws of that deal.
    const std::size_t slowest =
        static_cast<std::size_t>(std::max_element(micros.begin(), micros.end()) - micros.begin());
    // Only a copy is sorted, as `micros` and `drawsOf` share their index.
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    std::printf("deals %ld, seed %llu\n", deals, seed);
    std::printf("dealt again: %ld (slowest of them %.2f us)\n", redeals, slowestRedeal);
    // For 1000000 deals these are entries 500000 and 999000 of the sorted times.
    std::printf("median %.2f us, 99.9th percentile %.2f us\n", sorted[sorted.size() / 2],
                sorted[sorted.size() * 999 / 1000]);
    std::printf("slowest deal %.2f us, number %zu, %zu draws\n", sorted.back(), slowest,
                drawsOf[slowest]);
    std::printf("draws per deal: mean %.1f, most %zu\n",
                static_cast<double>(random.taken) / static_cast<double>(deals), mostDraws);
    return 0;
}
