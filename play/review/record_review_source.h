// What is due for review, read from the learning record: each kind's mistakes with the
// time of its latest one, and the review games with the kinds taken and missed in them.
#pragma once

#include <QDate>

#include <functional>

#include "play/review/review_source.h"

class HistoryDatabase;

class RecordReviewSource : public ReviewSource {
  public:
    // The boxes as of `today`, the player's calendar day unless a test says otherwise. The
    // record must outlive the source.
    explicit RecordReviewSource(HistoryDatabase& record,
                                std::function<QDate()> today = &QDate::currentDate);

    // Nothing is due before the record's file is made; a record that cannot be read says why.
    DueToday Due() override;

  private:
    HistoryDatabase& record_;
    std::function<QDate()> today_;
};
