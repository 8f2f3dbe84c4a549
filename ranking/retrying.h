// Waiting for a lock that another game holds for a moment: tried again after ever longer
// pauses, up to a time measured on the steady clock, which a change of the date never moves.
#pragma once

#include <chrono>

class Retrying {
  public:
    explicit Retrying(std::chrono::milliseconds limit);

    bool Expired() const;
    // Sleeps before the next try; false, at once, when the time is up.
    bool PauseBeforeNextTry();

  private:
    std::chrono::steady_clock::time_point end_;
    std::chrono::milliseconds pause_{1};
};
