#include "core/platform/random_source.h"

#include <chrono>

std::uint64_t SeedFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}
