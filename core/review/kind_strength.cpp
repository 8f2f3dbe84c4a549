#include "core/review/kind_strength.h"

#include <algorithm>
#include <cmath>

int RoundedPercent(double part, double whole) {
    return static_cast<int>(std::lround(100 * part / whole));
}

// Each day weighs as one, however many picks it holds: a day of forty wrong picks in a row
// is still one bad day, and a day of a single right pick is not worth nothing. Weighting
// the picks themselves would let one long unlucky game outweigh weeks of short good ones.
std::optional<int> KindStrength(const std::vector<PicksOnDay>& days, int today) {
    double weighted = 0;
    double weights = 0;
    for (const PicksOnDay& d : days) {
        const int picks = d.right + d.wrong;
        if (picks <= 0)
            continue;
        const int age = std::max(0, today - d.day);
        const double weight = std::pow(0.5, age / kStrengthHalfLifeDays);
        weighted += weight * d.right / picks;
        weights += weight;
    }
    if (weights <= 0)
        return std::nullopt;
    return RoundedPercent(weighted, weights);
}
