/*
 * Finds the manual's library in the given folder or the plugin folder and loads it once; a failure
 * keeps its reason and leaves the next call free to retry.
 */
#include "ui/help/manual_pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include "ui/look/plugin_loader.h"

namespace {

// A page that every language has; the library registers it as it is loaded.
const char kContents[] = ":/manual/ja/index.html";

}  // namespace

ManualPages::ManualPages(const QString& folder) {
    SetFolder(folder);
}

void ManualPages::SetFolder(const QString& folder) {
    folder_ = folder.isEmpty() ? PluginFolder(QCoreApplication::applicationDirPath()) : folder;
}

QString ManualPages::Path() const {
    return QDir::toNativeSeparators(QDir(folder_).filePath(QStringLiteral(MOJI_MANUAL_LIBRARY)));
}

bool ManualPages::Load() {
    if (loaded_)
        return true;
    // Destroying this local object does not unload the library, so its pages stay registered.
    QLibrary library(QDir(folder_).filePath(QStringLiteral(MOJI_MANUAL_LIBRARY)));
    if (!library.load()) {
        reason_ = library.errorString();
        return false;
    }
    // A library may load yet lack the pages, so a known one is checked.
    if (!QFile::exists(QLatin1String(kContents))) {
        reason_ = QCoreApplication::translate("ManualPages", "使い方のページがありません。");
        return false;
    }
    reason_.clear();
    loaded_ = true;
    return true;
}
