#include "ui/record/export_messages.h"

#include <QCoreApplication>
#include <QDir>

#include "play/record/learning_record.h"
#include "ui/export/export_flow.h"

namespace {

// The texts keep the window's context, whose texts they were before the pairs' file came.

QStringList Native(const QStringList& paths) {
    QStringList native;
    for (const QString& p : paths)
        native << QDir::toNativeSeparators(p);
    return native;
}

// The files after the one that failed were never renamed over their names.
QString NotReached(const QStringList& paths, const QString& failed) {
    const qsizetype at = paths.indexOf(failed);
    const QStringList rest = at < 0 ? QStringList() : paths.mid(at + 1);
    if (rest.isEmpty())
        return QString();
    const QString text =
        rest.size() > 1 ? QCoreApplication::translate("StatisticsWindow", "%1 は前のままです。",
                                                      "several files")
                        : QCoreApplication::translate("StatisticsWindow", "%1 は前のままです。");
    return QLatin1Char(' ') + text.arg(ListedNames(Native(rest)));
}

}  // namespace

QString ExportRefusalText(const QString& problem) {
    return QCoreApplication::translate("StatisticsWindow",
                                       "学習の記録を読めないので、書き出せません。%1")
        .arg(problem);
}

QString ExportOutcomeText(const ExportOutcome& outcome, const QStringList& paths,
                          const LearningRecord& record) {
    if (outcome)
        return QCoreApplication::translate("StatisticsWindow", "%1 に書き出しました。")
            .arg(ListedNames(Native(paths)));
    if (outcome.readProblem)
        return ExportRefusalText(record.ProblemText(outcome.readProblem));
    const QString failed = QDir::toNativeSeparators(outcome.failedPath);
    if (outcome.inPlace.isEmpty())
        return QCoreApplication::translate(
                   "StatisticsWindow", "%1 を書き出せませんでした。%2 どのファイルも前のままです。")
            .arg(failed, outcome.reason);
    const QString text =
        outcome.inPlace.size() > 1
            ? QCoreApplication::translate("StatisticsWindow",
                                          "%1 は書き出しましたが、%2 は書き出せませんでした。%3",
                                          "several files")
            : QCoreApplication::translate("StatisticsWindow",
                                          "%1 は書き出しましたが、%2 は書き出せませんでした。%3");
    return text.arg(ListedNames(Native(outcome.inPlace)), failed, outcome.reason) +
           NotReached(paths, outcome.failedPath);
}
