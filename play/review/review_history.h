// The boxes of review worked out from what the record holds: each mistake of a kind, and
// each review game with the kinds whose pairs were taken in it and those missed in it.
#pragma once

#include <QDate>
#include <QDateTime>

#include <vector>

#include "core/review/review_boxes.h"

struct KindHistories;
struct ReviewGames;

// Mistakes of one kind and error; the boxes need only the time of a kind's latest one.
struct RecordedMistake {
    QDateTime at;  // not valid when the record does not know when they were made
    ExpressionKind kind = ExpressionKind::Like;
    PickError error = PickError::Other;
    int count = 1;
};

struct RecordedReview {
    QDateTime startedAt;
    std::vector<ExpressionKind> taken;
    std::vector<ExpressionKind> missed;
};

// A day as the boxes count days: the calendar day of the player's own clock.
int ReviewDay(const QDate& date);
int ReviewDay(const QDateTime& at);

// The events fed to the boxes in the order they happened, a review game by its start; of
// one time, the mistakes first (a review game counts its own anyway). A mistake of no known
// time comes before everything, on the earliest day the record knows, and a review game of
// none counts for nothing: what it moved up cannot be placed.
ReviewBoxes BoxesFromRecord(const std::vector<RecordedMistake>& mistakes,
                            const std::vector<RecordedReview>& reviews);
// The same from the record's reads by kind: 復習 and the statistics window both place the
// kinds in their boxes through this one rule.
ReviewBoxes BoxesFromReads(const KindHistories& histories, const ReviewGames& games);
