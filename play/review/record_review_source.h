// What is due for review, read from the learning record: each kind's mistakes with the
// time of its latest one, and the review games with the kinds taken and missed in them,
// read through the record's thread after the rows waiting to be written.
#pragma once

#include <QDate>

#include <functional>

#include "play/review/review_source.h"

class RecordWorker;

class RecordReviewSource : public ReviewSource {
  public:
    // The boxes as of `today`, the player's calendar day unless a test says otherwise. The
    // record must outlive the source.
    explicit RecordReviewSource(RecordWorker& record,
                                std::function<QDate()> today = &QDate::currentDate);

    // Nothing is due before the record's file is made; a record that cannot be read, or
    // does not answer in time, says why.
    DueToday Due() override;

  private:
    RecordWorker& record_;
    std::function<QDate()> today_;
};
