#include "ui/printing/practice_sheet.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextDocument>

#include "history/history_database.h"
#include "history/recent_misses.h"
#include "ui/look/warning_box.h"
#include "ui/printing/document_printer.h"
#include "ui/printing/practice_sheet_document.h"

namespace {

// A record not made yet holds no mistake; one that cannot be opened or read is said so,
// never shown as one without mistakes.
RecentMisses ReadMisses(HistoryDatabase& record) {
    if (!record.Open(false))
        return {{}, record.Problem()};
    return ReadRecentMisses(record.Connection());
}

}  // namespace

void PrintPracticeSheet(QWidget& owner, HistoryDatabase& record, DocumentPrinter& printer,
                        const QString& pupil, const QDate& today) {
    const RecentMisses misses = ReadMisses(record);
    if (misses.problem) {
        ShowWarning(owner, PracticeSheetTitle(),
                    QCoreApplication::translate(
                        "PracticeSheet", "学習の記録を読めないので、練習プリントを作れません。%1")
                        .arg(RecordProblemText(misses.problem)));
        return;
    }
    if (misses.expressions.empty()) {
        ShowInformation(
            owner, PracticeSheetTitle(),
            QCoreApplication::translate("PracticeSheet",
                                        "まだ間違えた式がないので、練習プリントはありません。"));
        return;
    }
    const std::unique_ptr<QTextDocument> sheet =
        LayOutPracticeSheet({pupil, today, misses.expressions});
    const PrintOutcome printed = printer.Print(&owner, *sheet, PracticeSheetTitle());
    if (printed.result == PrintOutcome::Result::Failed)
        ShowWarning(
            owner, PracticeSheetTitle(),
            QCoreApplication::translate("PracticeSheet", "練習プリントを印刷できませんでした。%1")
                .arg(printed.problem));
}
