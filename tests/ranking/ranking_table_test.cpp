// Where a result goes in a run of places: the ranking's five per category and the
// player's own three, by the same rule.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "ranking/ranking_table.h"
#include "tests/ranking/ranking_fixtures.h"

namespace {

// Checks where a result lands: at the first place whose time is equal or slower, with the places
// from there on moving down one and the last dropping out. The free PlaceResult is tried on a
// player's three times, the table's method of that name on five times with names. Both use
// category 7, which has neighbours on either side where a stray write would show.
constexpr int kCategory = 7;

struct PersonalCase {
    const char* what;
    std::array<Int16, 3> before;
    Int16 result;
    int place;  // -1 for none
    std::array<Int16, 3> after;
};

void PrintTo(const PersonalCase& c, std::ostream* os) {
    *os << c.what;
}

class PersonalBestTest : public testing::TestWithParam<PersonalCase> {};

TEST_P(PersonalBestTest, ResultTakesTheFirstEqualOrSlowerPlace) {
    const PersonalCase& c = GetParam();
    PersonalBest best;
    best.FillAll(kNoTime);
    for (int k = 0; k < 3; ++k)
        best[kCategory][k] = c.before[k];
    PersonalBest others = best;

    EXPECT_EQ(PlaceResult(best, kCategory, c.result), c.place);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(best[kCategory][k], c.after[k]) << "place " << k;
    // Only the result's own category changes.
    for (int category = 0; category <= 15; ++category) {
        if (category != kCategory) {
            EXPECT_TRUE(best[category] == others[category]) << "category " << category;
        }
    }
}

// For 300 in {100, 300, 500}, place 0 is faster and place 1 is equal, so 300 goes in at 1, the old
// 300 moves to 2 and 500 drops out. A result equal to place 3 leaves the same times, so only the
// returned 2 tells it from a result that found no place.
INSTANTIATE_TEST_SUITE_P(
    Places, PersonalBestTest,
    testing::Values(
        PersonalCase{"first result of a run", {3600, 3600, 3600}, 61, 0, {61, 3600, 3600}},
        PersonalCase{"an equal time is pushed down", {100, 300, 500}, 300, 1, {100, 300, 300}},
        PersonalCase{"equal to the fastest goes first", {100, 300, 500}, 100, 0, {100, 100, 300}},
        PersonalCase{"place 3 is replaced", {100, 300, 500}, 400, 2, {100, 300, 400}},
        PersonalCase{"equal to place 3 replaces it", {100, 300, 500}, 500, 2, {100, 300, 500}},
        PersonalCase{"slower than all three leaves it unchanged",
                     {100, 300, 500},
                     501,
                     -1,
                     {100, 300, 500}}));

// The ranking's names move with their times; the neighbouring categories stay.
TEST(RankingTablePlaceResult, NamesMoveDownWithTheirTimes) {
    RankingTable table;
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int p = 0; p < 5; ++p) {
        table.rankTimes[Entry(kCategory, p)] = static_cast<Int16>(100 * (p + 1));
        table.rankNames[Entry(kCategory, p)] = QString::fromLatin1(names[p]);
    }
    const RankingTable before = table;

    // Here the return value is the index in the whole table, 7 * 5 + 1 = 36, not the place within
    // the category.
    EXPECT_EQ(table.PlaceResult(kCategory, 200, QStringLiteral("N")), Entry(kCategory, 1));
    const char* namesAfter[] = {"A", "N", "B", "C", "D"};
    const Int16 timesAfter[] = {100, 200, 200, 300, 400};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(table.rankNames[Entry(kCategory, p)], QString::fromLatin1(namesAfter[p])) << p;
        EXPECT_EQ(table.rankTimes[Entry(kCategory, p)], timesAfter[p]) << p;
    }
    // Entries 34 and 40 lie directly before and after category 7's 35 to 39.
    for (int entry : {Entry(kCategory - 1, 4), Entry(kCategory + 1, 0)}) {
        EXPECT_EQ(table.rankTimes[entry], before.rankTimes[entry]) << entry;
        EXPECT_EQ(table.rankNames[entry], before.rankNames[entry]) << entry;
    }

    // The 500 has dropped out, so the slowest time is now 400 and 401 finds no place.
    EXPECT_EQ(table.PlaceResult(kCategory, 401, QStringLiteral("M")), -1);
    EXPECT_EQ(table.rankNames[Entry(kCategory, 4)], QStringLiteral("D"));
}

}  // namespace
