#include "ranking/ranking_table.h"

int RankingTable::PlaceResult(int category, Int16 seconds, const QString& name) {
    int first = category * kRankPlaces;
    int last = first + kRankPlaces - 1;
    for (int place = first; place <= last; ++place) {
        if (rankTimes[place] < seconds)
            continue;
        for (int m = last - 1; m >= place; --m) {
            rankTimes[m + 1] = rankTimes[m];
            rankNames[m + 1] = rankNames[m];
        }
        rankTimes[place] = seconds;
        rankNames[place] = name;
        return place;
    }
    return -1;
}
