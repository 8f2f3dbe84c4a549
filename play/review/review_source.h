// Where the session learns what is due for review when 復習 is chosen: the record by
// default, through an adapter, or whatever a test says.
#pragma once

#include <QString>

#include <vector>

#include "core/review/review_boxes.h"

struct DueToday {
    std::vector<DueKind> kinds;  // the most overdue first; none when nothing is due
    QString problem;             // why the record could not be read; empty when it could
};

class ReviewSource {
  public:
    virtual ~ReviewSource() = default;
    virtual DueToday Due() = 0;
};
