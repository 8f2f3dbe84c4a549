/*
 * Builds the plugin's path from a folder, loads it through QPluginLoader and hands out the
 * interface found there. A success is kept in maker_ and answers later calls at once; a failure
 * leaves maker_ null and the reason in problem_.
 */
#include "ui/statistics_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include "ui/statistics_window_maker.h"

QString StatisticsPluginFolder(const QString& programDir) {
    return QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(MOJI_PLUGIN_FROM_PROGRAM)));
}

StatisticsLoader::StatisticsLoader(const QString& folder)
    : folder_(folder.isEmpty() ? StatisticsPluginFolder(QCoreApplication::applicationDirPath())
                               : folder) {}

// Defined here, where QPluginLoader is a complete type, as destroying the unique_ptr requires.
StatisticsLoader::~StatisticsLoader() = default;

const StatisticsWindowMaker* StatisticsLoader::Maker() {
    if (maker_ != nullptr)
        return maker_;
    const QString path = QDir(folder_).filePath(QStringLiteral(MOJI_STATISTICS_PLUGIN));
    // A fresh loader each time: one that failed once would not try the file again.
    loader_ = std::make_unique<QPluginLoader>(path);
    QObject* plugin = loader_->instance();
    // Null both when nothing was loaded and when the plugin lacks this interface; the reason below
    // tells the two apart.
    maker_ = qobject_cast<StatisticsWindowMaker*>(plugin);
    if (maker_ != nullptr) {
        problem_.clear();
        return maker_;
    }
    const QString reason = plugin == nullptr
                               ? loader_->errorString()
                               : QCoreApplication::translate(
                                     "StatisticsLoader", "学習の記録のプラグインではありません。");
    problem_ = QCoreApplication::translate("StatisticsLoader",
                                           "学習の記録の画面を開けません。%1 を読み込めませんでし"
                                           "た（%2）。ゲームを入れ直してください。")
                   .arg(QDir::toNativeSeparators(path), reason);
    // Only now, since errorString() above still needed the loader.
    loader_.reset();
    return nullptr;
}
