/*
 * Picks what a class should review from the mistakes a reading counts by kind and error: the kinds
 * with the most mistakes, each with its most frequent error that can be planted in that kind.
 */
#include "classroom/teacher/class_review_kinds.h"

#include <algorithm>
#include <numeric>

#include "generator/deal/review_deal.h"

std::vector<DueKind> ClassReviewKinds(const ClassReading& reading) {
    struct Counted {
        ExpressionKind kind;
        int mistakes;
    };
    std::vector<Counted> counted;
    for (ExpressionKind kind : kExpressionKinds) {
        const auto& errors = reading.kindErrors[static_cast<std::size_t>(kind)];
        const int mistakes = std::accumulate(errors.begin(), errors.end(), 0);
        if (mistakes > 0)
            counted.push_back({kind, mistakes});
    }
    // Stable, so kinds with equal counts keep the order of kExpressionKinds, also where the cut
    // below falls between them.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Counted& a, const Counted& b) { return a.mistakes > b.mistakes; });
    if (counted.size() > static_cast<std::size_t>(kMostClassReviewKinds))
        counted.resize(kMostClassReviewKinds);
    std::vector<DueKind> kinds;
    for (const Counted& c : counted) {
        DueKind due;
        due.kind = c.kind;
        int most = 0;
        for (PickError error : kPickErrors) {
            const int n =
                reading
                    .kindErrors[static_cast<std::size_t>(c.kind)][static_cast<std::size_t>(error)];
            // Counts of 5 for an error that cannot be planted, then 3 and 3, choose the first 3.
            // Where no error passes, due.error keeps its initial value.
            if (n > most && ErrorCanBePlanted(error, c.kind)) {
                most = n;
                due.error = error;
            }
        }
        kinds.push_back(due);
    }
    return kinds;
}
