/*
 * Resolves a plugin's path and holds a loader that outlives a call only when its load succeeded,
 * so later calls go straight through it, while a failure drops it and leaves a reason behind.
 */
#include "ui/look/plugin_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QString PluginFolder(const QString& programDir) {
    return QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(MOJI_PLUGIN_FROM_PROGRAM)));
}

PluginLoader::PluginLoader(const QString& fileName, const QString& folder)
    : fileName_(fileName),
      folder_(folder.isEmpty() ? PluginFolder(QCoreApplication::applicationDirPath()) : folder) {}

PluginLoader::~PluginLoader() = default;

QString PluginLoader::Path() const {
    return QDir::toNativeSeparators(QDir(folder_).filePath(fileName_));
}

QObject* PluginLoader::Instance() {
    if (loader_ != nullptr)
        return loader_->instance();
    // A fresh loader each time: one that failed once would not try the file again.
    loader_ = std::make_unique<QPluginLoader>(QDir(folder_).filePath(fileName_));
    QObject* plugin = loader_->instance();
    if (plugin != nullptr) {
        reason_.clear();
        return plugin;
    }
    // Copied before the reset, since the message comes from the loader that the reset destroys.
    reason_ = loader_->errorString();
    loader_.reset();
    return nullptr;
}

// Called after a load that worked but gave the wrong interface; dropping the loader makes the next
// call start afresh.
void PluginLoader::NotThePlugin() {
    reason_ = QCoreApplication::translate("PluginLoader", "求めるプラグインではありません。");
    loader_.reset();
}
