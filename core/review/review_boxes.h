// The boxes of spaced review: each kind of expression a pupil has missed waits in a box
// 1..5, due again after a longer wait the higher its box, until review retires it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"

constexpr int kReviewBoxes = 5;

// Days from the event that put a kind into box 1..5 until it is due: 0, 1, 3, 7, 14.
int DaysUntilDue(int box);

// Where one kind stands. Days are whole numbers counted on from any day the caller likes.
struct KindBox {
    ExpressionKind kind = ExpressionKind::Like;
    int box = 0;       // 1..5; 0 for a kind in no box, never missed or retired
    int sinceDay = 0;  // the day of the event that put it in its box
    int dueDay = 0;
    // The error its mistakes were most often named by, of those a board can deal again
    // (never `position` or `other`); nothing when none was.
    std::optional<PickError> error;

    bool DueOn(int today) const { return box != 0 && dueDay <= today; }
    // How many days late its review is on `today`; below 0 before it is due.
    int DaysOverdue(int today) const { return today - dueDay; }
};

// What a review board deals from: a due kind and the error to deal again beside it.
struct DueKind {
    ExpressionKind kind = ExpressionKind::Like;
    int daysOverdue = 0;
    std::optional<PickError> error;

    bool operator==(const DueKind& o) const {
        return kind == o.kind && daysOverdue == o.daysOverdue && error == o.error;
    }
};

// Fed the record's events in the order they happened, each on a day no earlier than the one
// before it.
class ReviewBoxes {
  public:
    // `count` mistakes of the kind, named by `error`: the kind goes (back) into box 1.
    void Missed(ExpressionKind kind, PickError error, int day, int count = 1);
    // A review game: each kind of `taken` (whose pairs were taken) that was due and is not
    // among `missed` goes up one box, out of the boxes from box 5; the missed ones go to box 1.
    // A kind taken before it is due stays where it is: the waits would mean nothing if a
    // second board the same day could move it on.
    void Reviewed(int day, const std::vector<ExpressionKind>& taken,
                  const std::vector<ExpressionKind>& missed);

    KindBox Of(ExpressionKind kind) const;
    // The kinds due on `today`, the most overdue first; of equal lateness the lower box,
    // then the kinds' own order.
    std::vector<DueKind> DueOn(int today) const;

  private:
    struct State {
        int box = 0;
        int sinceDay = 0;
        std::array<int, kPickErrors.size()> errors{};
    };
    void PutInBox(ExpressionKind kind, int box, int day);
    State& StateOf(ExpressionKind kind) { return states_[static_cast<std::size_t>(kind)]; }

    std::array<State, kExpressionKinds.size()> states_{};
};
