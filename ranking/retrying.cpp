#include "ranking/retrying.h"

#include <algorithm>
#include <thread>

namespace {

// Short enough that a save waiting behind another follows it almost at once.
constexpr std::chrono::milliseconds kLongestPause{10};

}  // namespace

Retrying::Retrying(std::chrono::milliseconds limit)
    : end_(std::chrono::steady_clock::now() + limit) {}

bool Retrying::Expired() const {
    return std::chrono::steady_clock::now() >= end_;
}

bool Retrying::PauseBeforeNextTry() {
    const auto now = std::chrono::steady_clock::now();
    if (now >= end_)
        return false;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause_, end_ - now));
    pause_ = std::min(2 * pause_, kLongestPause);
    return true;
}
