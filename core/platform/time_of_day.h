// The time of day in seconds since midnight, with fractions, behind an interface so that a
// test can feed exact times.
#pragma once

#include <chrono>

class TimeOfDay {
  public:
    virtual ~TimeOfDay() = default;
    virtual double SecondsSinceMidnight() = 0;
};

// Reads the wall clock once, at construction, and from then on adds the time of a monotonic
// clock: the value keeps rising past midnight (86,400 and beyond) and does not jump when
// the system clock is set, so a game's elapsed time is always right.
class MonotonicTimeOfDay : public TimeOfDay {
  public:
    MonotonicTimeOfDay();
    double SecondsSinceMidnight() override;

  private:
    double startOfDaySeconds_;
    std::chrono::steady_clock::time_point start_;
};
