// What one review board for the whole class deals from: the kinds the class misses most,
// each with the error its mistakes are most often named by, as 復習 deals from one pupil's
// due kinds and their errors.
#pragma once

#include <vector>

#include "classroom/teacher/class_folder_reads.h"
#include "core/review/review_boxes.h"

// The kinds of the most mistakes over the pupils of `reading`, most first, at most
// kMostClassReviewKinds; of equal counts the kind first in its list. Each carries the
// commonest of its errors that a board can deal again beside it, none where no such error
// was made. None at all while the class has made no mistake of a kind.
std::vector<DueKind> ClassReviewKinds(const ClassReading& reading);
