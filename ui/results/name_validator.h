// What the results window's name box takes: no control characters, and no more than the
// ranking file keeps of a name (ten bytes of Shift-JIS).
#pragma once

#include <QValidator>

#include "play/results/ranking_names.h"

class NameValidator : public QValidator {
    Q_OBJECT

  public:
    explicit NameValidator(QObject* parent = nullptr);

    // Drops control characters and, where the name grew past what the file keeps, the
    // characters just before the cursor, the ones typed or pasted last: a text pasted into
    // the box keeps what fits of it, and the name around it stays.
    State validate(QString& input, int& pos) const override;

  private:
    mutable RankingNameRule rule_;
};
