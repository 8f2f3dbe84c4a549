// The strength of a kind from its days of picks: recent days weigh the most, each day as
// one whatever its size, and a kind never picked has none.
#include "core/review/kind_strength.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// `count` days in a row from `first`, each with the same picks.
std::vector<PicksOnDay> Days(int first, int count, int right, int wrong) {
    std::vector<PicksOnDay> days;
    for (int d = first; d < first + count; ++d)
        days.push_back({d, right, wrong});
    return days;
}

std::vector<PicksOnDay> Then(std::vector<PicksOnDay> a, const std::vector<PicksOnDay>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct StrengthCase {
    const char* what;
    std::vector<PicksOnDay> days;
    int today;
    int least;
    int most;
};

const StrengthCase kCases[] = {
    {"one day all right", {{5, 12, 0}}, 5, 100, 100},
    {"one day all wrong", {{5, 0, 3}}, 5, 0, 0},
    {"one day half right", {{5, 4, 4}}, 5, 50, 50},
    // Each day is one vote: forty wrong picks do not outweigh a day of one right pick.
    {"a long bad day beside a short good one", {{5, 1, 0}, {5, 0, 40}}, 5, 50, 50},
    // Fourteen days old, the wrong day weighs half of the right one.
    {"an old bad day under a new good one", {{0, 0, 5}, {14, 5, 0}}, 14, 67, 67},
    {"an old good day under a new bad one", {{0, 5, 0}, {14, 0, 5}}, 14, 33, 33},
    {"a month of good days, then one bad day", Then(Days(0, 30, 10, 0), {{30, 0, 10}}), 30, 90, 97},
    {"a month of good days, one bad day among the first", Then({{0, 0, 10}}, Days(1, 30, 10, 0)),
     30, 97, 99},
    {"a fortnight mostly wrong, then a fortnight right",
     Then(Days(0, 14, 1, 4), Days(14, 14, 10, 0)), 27, 70, 85},
    {"a fortnight mostly wrong, then three right days", Then(Days(0, 14, 1, 4), Days(14, 3, 10, 0)),
     16, 30, 50},
    {"a day ahead of a clock put back counts as today", {{0, 0, 5}, {20, 5, 0}}, 14, 67, 67},
};

void PrintTo(const StrengthCase& c, std::ostream* os) {
    *os << c.what;
}

class KindStrengthTest : public testing::TestWithParam<StrengthCase> {};

TEST_P(KindStrengthTest, WeighsTheRecentDaysMost) {
    const StrengthCase& c = GetParam();
    const std::optional<int> strength = KindStrength(c.days, c.today);
    ASSERT_TRUE(strength.has_value()) << c.what;
    EXPECT_GE(*strength, c.least) << c.what;
    EXPECT_LE(*strength, c.most) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Days, KindStrengthTest, testing::ValuesIn(kCases));

TEST(KindStrength, RisesAsAKindGoesFromBadToGood) {
    std::vector<PicksOnDay> days = Days(0, 10, 1, 4);
    int before = *KindStrength(days, 9);
    for (int d = 10; d < 24; ++d) {
        days.push_back({d, 8, 0});
        const int now = *KindStrength(days, d);
        EXPECT_GT(now, before) << "day " << d;
        before = now;
    }
}

TEST(KindStrength, NoneForAKindNeverPicked) {
    EXPECT_EQ(KindStrength({}, 10), std::nullopt);
    EXPECT_EQ(KindStrength({{3, 0, 0}, {4, 0, 0}}, 10), std::nullopt);
}

}  // namespace
