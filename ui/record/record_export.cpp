/*
 * Fills an ExportFlow with the record's texts and callbacks and hands it to RunExport, so that
 * what is particular to the record stays here.
 */
#include "ui/record/record_export.h"

#include <QCoreApplication>
#include <QDate>

#include "play/record/learning_record.h"
#include "ui/record/export_messages.h"

void ExportLearningRecord(QWidget& window, LearningRecord& record, ExportFolder& folder,
                          const FileChooser& chooser) {
    ExportFlow flow;
    flow.title = QCoreApplication::translate("StatisticsWindow", "学習の記録");
    flow.dialogTitle = QCoreApplication::translate("StatisticsWindow", "学習の記録を書き出す");
    flow.suggestedName = record.SuggestedExportName(QDate::currentDate());
    // The callbacks hold the record by reference and must not outlive it. An empty string here
    // stands for a record that can be read.
    flow.refusal = [&record] {
        const RecordProblem unreadable = record.ExportRefusal();
        return unreadable ? ExportRefusalText(record.ProblemText(unreadable)) : QString();
    };
    flow.pathsFor = [&record](const QString& chosen) { return record.ExportPaths(chosen); };
    flow.write = [&record](const QStringList& paths) {
        // One call gives both the success flag and the message; a second would write the files
        // again.
        const ExportOutcome outcome = record.Export(paths);
        return ExportWritten{static_cast<bool>(outcome),
                             ExportOutcomeMessage(outcome, paths, record)};
    };
    RunExport(window, flow, folder, chooser);
}
