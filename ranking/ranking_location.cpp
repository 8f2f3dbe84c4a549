/*
 * Picks the ranking's path by looking at the disk on each call, keeping no state:
 * DefaultRankingPath() gathers the directories and the install marker, and ChooseRankingPath()
 * weighs them.
 */
#include "ranking/ranking_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString RankingPathIn(const QString& directory) {
    return QDir::toNativeSeparators(QDir(directory).filePath(RankingFileName()));
}

}  // namespace

bool MayWrite(const QString& path) {
    QFileInfo info(path);
    constexpr QFile::Permissions anyWrite =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // For root, isWritable() accepts even a folder of mode 0555; the mode bits turn it down.
    return info.exists() && info.isWritable() && (info.permissions() & anyWrite);
}

QString RankingFileName() {
    return QStringLiteral("moji.rnk");
}

bool IsInstalledProgram(const QString& programDir) {
    return QFileInfo::exists(QDir(programDir).filePath(QStringLiteral(MOJI_INSTALL_MARKER)));
}

QString ChooseRankingPath(const QString& programDir, const QString& dataDir, bool installed) {
    QString beside = RankingPathIn(programDir);
    // An empty `dataDir` must stop here, since QDir would take it for the working directory.
    if (QFileInfo::exists(beside) || dataDir.isEmpty())
        return beside;
    if (installed || !MayWrite(programDir))
        return RankingPathIn(dataDir);
    return beside;
}

QString DefaultRankingPath() {
    // Needs the QCoreApplication object, with its names already set, as AppDataLocation is built
    // from them.
    const QString programDir = QCoreApplication::applicationDirPath();
    return ChooseRankingPath(programDir,
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                             IsInstalledProgram(programDir));
}
