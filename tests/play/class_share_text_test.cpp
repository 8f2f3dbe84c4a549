// A share of right picks in the class window reads as the pupil's strength of the same picks
// does: rounded to the nearest whole percent, never cut down.
#include <gtest/gtest.h>

#include <ostream>

#include "core/review/kind_strength.h"
#include "play/classroom/class_table_texts.h"

namespace {

struct ShareCase {
    int pairs;
    int mistakes;
    const char* shown;
};

const ShareCase kShares[] = {
    {12, 2, "86%"},    // 85.7: a cut-down share read 85 beside a strength of 86
    {2, 1, "67%"},     // 66.7
    {1, 2, "33%"},     // 33.3
    {1, 7, "13%"},     // 12.5: a half goes up
    {7, 1, "88%"},     // 87.5
    {199, 1, "100%"},  // 99.5
    {399, 1, "100%"},  // 99.75
    {1, 199, "1%"},    // 0.5
    {0, 3, "0%"},     {3, 0, "100%"},
};

void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << c.pairs << " pairs, " << c.mistakes << " mistakes";
}

class ClassShareTextTest : public testing::TestWithParam<ShareCase> {};

TEST_P(ClassShareTextTest, RoundsAsTheStrengthOfTheSamePicks) {
    const ShareCase& c = GetParam();
    const KindShare share{c.pairs, c.mistakes};
    EXPECT_EQ(ShareText(share).toStdString(), c.shown);
    const std::optional<int> strength = KindStrength({{0, c.pairs, c.mistakes}}, 0);
    ASSERT_TRUE(strength);
    EXPECT_EQ(ShareText(share), QStringLiteral("%1%").arg(*strength));
}

INSTANTIATE_TEST_SUITE_P(Shares, ClassShareTextTest, testing::ValuesIn(kShares));

TEST(ClassShareText, AKindNeverTriedShowsNothing) {
    EXPECT_TRUE(ShareText(KindShare{}).isEmpty());
}

}  // namespace
