/*
 * Keeps one state per kind and works out its due day and commonest error afresh whenever asked.
 * Missed and Reviewed both move a kind through PutInBox, while DueOn builds its list from what Of
 * returns. Nothing here resets the error counts, so they outlast a kind's retirement.
 */
#include "core/review/review_boxes.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::array<int, kReviewBoxes> kWaits = {0, 1, 3, 7, 14};

bool Contains(const std::vector<ExpressionKind>& kinds, ExpressionKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A board can plant only the wrong answer of an error of algebra.
bool CanBeDealtAgain(PickError error) {
    return error != PickError::Position && error != PickError::Other;
}

}  // namespace

int DaysUntilDue(int box) {
    // Box 0 has no wait, so a caller must rule it out first, as Of does.
    if (box < 1 || box > kReviewBoxes)
        std::abort();
    return kWaits[static_cast<std::size_t>(box - 1)];
}

void ReviewBoxes::PutInBox(ExpressionKind kind, int box, int day) {
    State& state = StateOf(kind);
    state.box = box;
    state.sinceDay = day;
}

void ReviewBoxes::Missed(ExpressionKind kind, PickError error, int day, int count) {
    StateOf(kind).errors[static_cast<std::size_t>(error)] += count;
    PutInBox(kind, 1, day);
}

void ReviewBoxes::Reviewed(int day, const std::vector<ExpressionKind>& taken,
                           const std::vector<ExpressionKind>& missed) {
    for (ExpressionKind kind : kExpressionKinds) {
        // A miss outweighs a pair of the same kind taken in the same game, due or not.
        if (Contains(missed, kind)) {
            PutInBox(kind, 1, day);
            continue;
        }
        if (!Contains(taken, kind) || !Of(kind).DueOn(day))
            continue;
        const int box = StateOf(kind).box;
        // Box 2 reviewed on day 10 becomes box 3, due on day 13; box 5 becomes 0.
        PutInBox(kind, box == kReviewBoxes ? 0 : box + 1, day);
    }
}

KindBox ReviewBoxes::Of(ExpressionKind kind) const {
    const State& state = states_[static_cast<std::size_t>(kind)];
    KindBox k;
    k.kind = kind;
    k.box = state.box;
    if (state.box == 0)
        return k;
    k.sinceDay = state.sinceDay;
    k.dueDay = state.sinceDay + DaysUntilDue(state.box);
    int most = 0;
    for (PickError error : kPickErrors) {
        const int count = state.errors[static_cast<std::size_t>(error)];
        // Strictly greater, so equal counts go to the error earlier in kPickErrors, and counts of
        // 0 leave the error empty.
        if (CanBeDealtAgain(error) && count > most) {
            most = count;
            k.error = error;
        }
    }
    return k;
}

std::vector<DueKind> ReviewBoxes::DueOn(int today) const {
    std::vector<KindBox> due;
    for (ExpressionKind kind : kExpressionKinds)
        if (Of(kind).DueOn(today))
            due.push_back(Of(kind));
    // The earliest due day is the most overdue; a stable sort keeps the order of kExpressionKinds
    // for full ties.
    std::stable_sort(due.begin(), due.end(), [](const KindBox& a, const KindBox& b) {
        if (a.dueDay != b.dueDay)
            return a.dueDay < b.dueDay;
        return a.box < b.box;
    });
    std::vector<DueKind> kinds;
    for (const KindBox& k : due)
        kinds.push_back({k.kind, k.DaysOverdue(today), k.error});
    return kinds;
}
