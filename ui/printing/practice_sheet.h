// スタート›練習プリント…: the practice sheet from the pupil's own learning record, read, laid
// out and printed, or a message saying why there is none.
#pragma once

class DocumentPrinter;
class LearningRecord;
class QDate;
class QString;
class QWidget;

// Prints the sheet of the latest missed expressions in `record` through `printer`, for
// `pupil` on `today`, with `owner` under the printer's dialog and any message. A record that
// cannot be read, nothing missed yet and a printing that failed are each said; a printing
// the player cancelled is not.
void PrintPracticeSheet(QWidget& owner, LearningRecord& record, DocumentPrinter& printer,
                        const QString& pupil, const QDate& today);
