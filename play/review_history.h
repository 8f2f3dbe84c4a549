// The boxes of review worked out from what the record holds: each mistake of a kind, and
// each review game with the kinds whose pairs were taken in it and those missed in it.
#pragma once

#include <QDate>
#include <QDateTime>

#include <vector>

#include "core/review_boxes.h"

struct RecordedMistake {
    QDateTime startedAt;  // of its game: every pick of a game counts as made on its day
    ExpressionKind kind = ExpressionKind::Like;
    PickError error = PickError::Other;
};

struct RecordedReview {
    QDateTime startedAt;
    std::vector<ExpressionKind> taken;
    std::vector<ExpressionKind> missed;
};

// A day as the boxes count days: the calendar day of the player's own clock.
int ReviewDay(const QDate& date);

// The events fed to the boxes in the order their games started; of one start, a review
// game after the mistakes, which it counts among its own anyway.
ReviewBoxes BoxesFromRecord(const std::vector<RecordedMistake>& mistakes,
                            const std::vector<RecordedReview>& reviews);
