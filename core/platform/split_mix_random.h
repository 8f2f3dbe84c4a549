// A random source whose draws are the same on every machine and with every compiler: the
// SplitMix64 generator written out here, so that a board number always deals one board.
#pragma once

#include <cstdint>

#include "core/platform/random_source.h"

class SplitMixRandomSource : public RandomSource {
  public:
    explicit SplitMixRandomSource(std::uint64_t seed) : state_(seed) {}
    // The next 64 bits of the sequence.
    std::uint64_t NextBits();
    // 53 bits scaled by 2^-53, exact in a double, as the program's own source does.
    double NextDraw() override { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

  private:
    std::uint64_t state_;
};
