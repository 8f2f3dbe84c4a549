// The practice sheet laid out for printing: on the first page the expressions the pupil
// missed, numbered, each with its kind and room to write the answer, under the pupil's name
// and the date; on the second their answers.
#pragma once

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

#include "play/record/learning_record.h"

class QTextDocument;

struct PracticeSheet {
    QString pupil;  // empty: a line to write the name on
    QDate date;
    std::vector<MissedExpression> expressions;
};

// The sheet's title, which also names the printing job.
QString PracticeSheetTitle();

// In the game's face; every text of the record and the name are shown as they are, never
// read as markup.
std::unique_ptr<QTextDocument> LayOutPracticeSheet(const PracticeSheet& sheet);
