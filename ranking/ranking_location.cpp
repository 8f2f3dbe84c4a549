#include "ranking/ranking_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ranking/write_permission.h"

namespace {

QString RankingPathIn(const QString& directory) {
    return QDir::toNativeSeparators(QDir(directory).filePath(RankingFileName()));
}

}  // namespace

QString RankingFileName() {
    return QStringLiteral("moji.rnk");
}

QString ChooseRankingPath(const QString& programDir, const QString& dataDir) {
    QString beside = RankingPathIn(programDir);
    if (QFileInfo::exists(beside) || MayWrite(programDir) || dataDir.isEmpty())
        return beside;
    return RankingPathIn(dataDir);
}

QString DefaultRankingPath() {
    return ChooseRankingPath(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
