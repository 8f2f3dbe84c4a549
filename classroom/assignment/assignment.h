// The teacher's assignment to a class: what every pupil's game deals for it (a numbered board,
// or one review board for the whole class from one seed), and until when it is offered.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

#include "core/board/deal_choices.h"
#include "core/board/types.h"
#include "core/review/review_boxes.h"

// An assignment's id: this many lower-case hexadecimal digits, random.
constexpr int kAssignmentIdLength = 16;
// The kinds a class review board deals from, at most: the class's commonest.
constexpr int kMostClassReviewKinds = 4;

struct Assignment {
    enum class Board {
        Numbered,     // board `number` at the level and form given
        ClassReview,  // a review board of `kinds`, its draws from `seed`
    };

    QString id;
    Board board = Board::Numbered;
    DealChoices choices;         // the level, the form and whether only clearable boards are dealt
    Int32 number = 0;            // for a numbered board
    std::uint64_t seed = 0;      // for a class review board
    std::vector<DueKind> kinds;  // for a class review board, the commonest first
    QDateTime until;             // not valid: offered until it is withdrawn

    // Whether it is offered at `now`: before its time, not at the time itself.
    bool InForceAt(const QDateTime& now) const { return !until.isValid() || now < until; }
    bool operator==(const Assignment& o) const;
};

// A new id from the system's source of randomness, so that no pupil can guess one.
QString NewAssignmentId();
// Whether `id` is one NewAssignmentId could have made.
bool IsAssignmentId(const QString& id);
