#include "core/platform/random_source.h"

#include <chrono>

std::uint64_t SeedFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// Steps and mixing constants of the published SplitMix64; any change to them moves every
// numbered board.
std::uint64_t SplitMixRandomSource::NextBits() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}
