// The in-memory ranking, five names and times for each of the 15 ranked categories as in
// "moji.rnk", and the same placing rule for the player's own three best times of a run.
#pragma once

#include <QString>

#include "core/board/bounded_array.h"
#include "core/board/types.h"

constexpr int kRankEntries = 75;     // 15 categories × 5 places
constexpr int kRankPlaces = 5;       // places per category, 0 = best
constexpr int kRankCategories = 15;  // levels 2..4 × expression forms 0..4
constexpr int kPersonalPlaces = 3;   // the player's own best times per category
constexpr int kRecordBytes = 12;     // 10 bytes of name, 2 bytes of seconds
constexpr int kNameBytes = 10;
constexpr int kNameChars = 10;
constexpr int kRankingBytes = kRankEntries * kRecordBytes;  // 900

// Seconds of a place without a time; shows as one hour.
constexpr Int16 kNoTime = 3600;

// Category of the ranking: 0..14 for levels 2..4; level 1 gives -5..-1 and is never ranked.
constexpr int Category(Int16 level, Int16 expressionForm) {
    return level * 5 + expressionForm - 10;
}

// The player's own best times of a run, three for each category.
using PersonalBest = BoundedGrid<Int16, 0, 15, 0, kPersonalPlaces - 1>;

struct RankingTable {
    BoundedArray<Int16, 0, kRankEntries - 1> rankTimes;
    BoundedArray<QString, 0, kRankEntries - 1> rankNames;

    // Every place empty: no name, no time.
    RankingTable() { rankTimes.Fill(kNoTime); }

    // Puts `seconds` and `name` into the first of the category's five places whose time is
    // equal or slower, moving the later places down and dropping the fifth. Returns the
    // entry taken, or -1 when the result is slower than all five.
    int PlaceResult(int category, Int16 seconds, const QString& name);
};

// The ranking's rule for the player's own list: `seconds` goes into the first of the
// category's three places whose time is equal or slower, the later ones move down and the
// third drops. Returns the place taken, 0..2, or -1 when the result is slower than all three.
int PlaceResult(PersonalBest& best, int category, Int16 seconds);
