/*
 * Fixes a base from one wall-clock reading, to which each later call adds the steady time run
 * since construction.
 */
#include "core/platform/time_of_day.h"

#include <ctime>

MonotonicTimeOfDay::MonotonicTimeOfDay() : start_(std::chrono::steady_clock::now()) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The part of a second that t lacks: 12:00:05.25 gives 43205 + 0.25.
    double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    startOfDaySeconds_ = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double MonotonicTimeOfDay::SecondsSinceMidnight() {
    using namespace std::chrono;
    return startOfDaySeconds_ + duration<double>(steady_clock::now() - start_).count();
}
