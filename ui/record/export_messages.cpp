/*
 * Words the result of an export for the player, trying success first, then an unreadable record,
 * then a stop at one file; the unreadable case reuses the sentence that refuses an export.
 */
#include "ui/record/export_messages.h"

#include <QCoreApplication>

#include "play/record/learning_record.h"
#include "ui/export/export_flow.h"

// The texts keep the window's context, whose texts they were before the pairs' file came.

QString ExportRefusalText(const QString& problem) {
    return QCoreApplication::translate("StatisticsWindow",
                                       "学習の記録を読めないので、書き出せません。%1")
        .arg(problem);
}

QList<ExportPart> ExportOutcomeMessage(const ExportOutcome& outcome, const QStringList& paths,
                                       const LearningRecord& record) {
    if (outcome)
        return AllWritten(paths);
    // Answered before failedPath is used, so an unreadable record is never reported as a file's
    // failure.
    if (outcome.readProblem)
        return {{ExportRefusalText(record.ProblemText(outcome.readProblem)), {}}};
    return StoppedAt(
        paths, outcome.failedPath, outcome.reason, outcome.inPlace,
        QCoreApplication::translate("StatisticsWindow", "どのファイルも前のままです。"));
}
