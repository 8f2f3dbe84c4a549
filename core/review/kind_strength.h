// How sure a pupil is of a kind of expression, from 0 to 100: the share of right picks day
// by day, the recent days weighing the most, so that one bad day does not undo a month.
#pragma once

#include <optional>
#include <vector>

// Days from a quarter of a year of practice still count for 1/64 of today.
constexpr double kStrengthHalfLifeDays = 14;

// The picks of one kind on one day. Days are whole numbers counted on from any day the
// caller likes, as the boxes of review count them.
struct PicksOnDay {
    int day = 0;
    int right = 0;  // pairs taken
    int wrong = 0;  // mistakes, whatever their error
};

// `part` of `whole` (above 0) as a whole percentage, rounded to the nearest, a half up: how a
// strength and every share of right picks the teacher reads are shown.
int RoundedPercent(double part, double whole);

// Each day's share of right picks, weighted by 0.5 to the power of its age in half-lives,
// as a RoundedPercent. Nothing for a kind never picked. Days after `today` (a clock
// put back) count as today.
std::optional<int> KindStrength(const std::vector<PicksOnDay>& days, int today);
