#include "core/platform/split_mix_random.h"

// Steps and mixing constants of the published SplitMix64; any change to them moves every
// numbered board.
std::uint64_t SplitMixRandomSource::NextBits() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}
