// Assignments as the teacher's dialog makes them, for the tests of the file, the watch, the
// session and the windows: each test gives the values its checks name.
#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

#include "classroom/assignment/assignment.h"

inline Assignment NumberedAssignment(QString id, DealChoices choices, Int32 number) {
    Assignment a;
    a.id = std::move(id);
    a.board = Assignment::Board::Numbered;
    a.choices = choices;
    a.number = number;
    return a;
}

inline Assignment ClassReviewAssignment(QString id, DealChoices choices, std::uint64_t seed,
                                        std::vector<DueKind> kinds) {
    Assignment a;
    a.id = std::move(id);
    a.board = Assignment::Board::ClassReview;
    a.choices = choices;
    a.seed = seed;
    a.kinds = std::move(kinds);
    return a;
}
