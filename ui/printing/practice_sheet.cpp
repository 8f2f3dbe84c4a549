/*
 * Turns the record's missed expressions into a printed sheet, stopping with a message at the first
 * step that cannot go on. The record is read once, and both the checks and the layout use that one
 * reading.
 */
#include "ui/printing/practice_sheet.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextDocument>

#include "play/record/learning_record.h"
#include "ui/look/warning_box.h"
#include "ui/printing/document_printer.h"
#include "ui/printing/practice_sheet_document.h"
#include "ui/printing/print_failure.h"

// A record that cannot be read is said so, never shown as one without mistakes.
void PrintPracticeSheet(QWidget& owner, LearningRecord& record, DocumentPrinter& printer,
                        const QString& pupil, const QDate& today) {
    const RecentMisses misses = record.Misses();
    // Checked before the empty list, since a failed reading could otherwise pass for a record
    // without mistakes.
    if (misses.problem) {
        ShowWarning(owner, PracticeSheetTitle(),
                    QCoreApplication::translate(
                        "PracticeSheet", "学習の記録を読めないので、練習プリントを作れません。%1")
                        .arg(record.ProblemText(misses.problem)));
        return;
    }
    if (misses.expressions.empty()) {
        ShowInformation(
            owner, PracticeSheetTitle(),
            QCoreApplication::translate("PracticeSheet",
                                        "まだ間違えた式がないので、練習プリントはありません。"));
        return;
    }
    // The sheet is owned here and outlives the Print call, which only borrows it.
    const std::unique_ptr<QTextDocument> sheet =
        LayOutPracticeSheet({pupil, today, misses.expressions});
    const PrintOutcome printed = printer.Print(&owner, *sheet, PracticeSheetTitle());
    // Printed and Cancelled both end without a message.
    if (printed.result == PrintOutcome::Result::Failed)
        ShowPrintFailure(
            owner, PracticeSheetTitle(),
            QCoreApplication::translate("PracticeSheet", "練習プリントを印刷できませんでした。%1")
                .arg(printed.problem),
            printed);
}
