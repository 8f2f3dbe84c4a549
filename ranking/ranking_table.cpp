#include "ranking/ranking_table.h"

#include <type_traits>

namespace {

static_assert(std::remove_reference_t<decltype(PersonalBest()[0])>::kHigh == kPersonalPlaces - 1,
              "the personal list holds kPersonalPlaces places");

// A run of places, best first, takes a new time at its first place whose time is equal or
// slower: an equal time already there is pushed down, so the newer result goes ahead of it.
// The places after it move down one and the last drops out; `moveAlong(from, to)` moves
// whatever else a place holds beside its time. Returns the place taken, or -1.
template <typename Times, typename MoveAlong>
int InsertByTime(Times& times, int first, int last, Int16 seconds, MoveAlong moveAlong) {
    for (int place = first; place <= last; ++place) {
        if (times[place] < seconds)
            continue;
        for (int m = last - 1; m >= place; --m) {
            times[m + 1] = times[m];
            moveAlong(m, m + 1);
        }
        times[place] = seconds;
        return place;
    }
    return -1;
}

}  // namespace

int RankingTable::PlaceResult(int category, Int16 seconds, const QString& name) {
    const int first = category * kRankPlaces;
    const int place = InsertByTime(rankTimes, first, first + kRankPlaces - 1, seconds,
                                   [this](int from, int to) { rankNames[to] = rankNames[from]; });
    if (place >= 0)
        rankNames[place] = name;
    return place;
}

int PlaceResult(PersonalBest& best, int category, Int16 seconds) {
    return InsertByTime(best[category], 0, kPersonalPlaces - 1, seconds, [](int, int) {});
}
