// Uniform draws in [0, 1) for the deal, behind an interface so that a test can feed exact
// draws: the program's source, a 64-bit Mersenne Twister seeded once at start-up, and the
// SplitMix64 source whose draws a board number decides.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A draw r with 0 <= r < 1.
    virtual double NextDraw() = 0;
};

class StdRandomSource : public RandomSource {
  public:
    explicit StdRandomSource(std::uint64_t seed) : engine_(seed) {}
    // 53 random bits scaled by 2^-53: never reaches 1, unlike some
    // uniform_real_distribution implementations that round up.
    double NextDraw() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 engine_;
};

// Seed taken from the clock, once, when the program starts.
std::uint64_t SeedFromClock();

// Draws that are the same on every machine and with every compiler: the SplitMix64
// generator written out here, so that a board number always deals one board.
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
