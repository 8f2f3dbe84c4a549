#include "ui/record/export_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "history/history_export.h"

namespace {

// The texts keep the window's context, whose texts they were before the pairs' file came.
// English says "is" of one file and "are" of several, Japanese both alike: the texts of
// several files are told apart by a note.

// "a", "a と b", "a、b と c": an export has three files at most.
QString Listed(const QStringList& names) {
    switch (names.size()) {
        case 1:
            return names[0];
        case 2:
            return QCoreApplication::translate("StatisticsWindow", "%1 と %2")
                .arg(names[0], names[1]);
        default:
            return QCoreApplication::translate("StatisticsWindow", "%1、%2 と %3")
                .arg(names[0], names[1], names[2]);
    }
}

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
    return QLatin1Char(' ') + text.arg(Listed(Native(rest)));
}

}  // namespace

QString ReplaceQuestion(const QStringList& taken) {
    QStringList names;
    for (const QString& path : taken)
        names << QFileInfo(path).fileName();
    const QString text =
        names.size() > 1
            ? QCoreApplication::translate("StatisticsWindow", "%1 はもうあります。置き換えますか？",
                                          "several files")
            : QCoreApplication::translate("StatisticsWindow",
                                          "%1 はもうあります。置き換えますか？");
    return text.arg(Listed(names));
}

QString ExportOutcomeText(const ExportOutcome& outcome, const QStringList& paths) {
    if (outcome)
        return QCoreApplication::translate("StatisticsWindow", "%1 に書き出しました。")
            .arg(Listed(Native(paths)));
    if (outcome.readProblem)
        return QCoreApplication::translate("StatisticsWindow",
                                           "学習の記録を読めないので、書き出せません。%1")
            .arg(RecordProblemText(outcome.readProblem));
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
    return text.arg(Listed(Native(outcome.inPlace)), failed, outcome.reason) +
           NotReached(paths, outcome.failedPath);
}
