#include "history/history_location.h"

#include <QDir>
#include <QFileInfo>

QString HistoryFileName() {
    return QStringLiteral("history.sqlite");
}

QString HistoryPathBeside(const QString& rankingPath) {
    return QDir::toNativeSeparators(
        QDir(QFileInfo(rankingPath).path()).filePath(HistoryFileName()));
}
