// Finds the statistics window's plugin and loads it the first time the window is wanted, so
// that nothing of the window or its chart is loaded before then.
#pragma once

#include <QString>

#include <memory>

class QPluginLoader;
class StatisticsWindowMaker;

// The plugin's folder for the program in `programDir`: the same place relative to the
// program in the build tree, in a portable copy and installed under any prefix.
QString StatisticsPluginFolder(const QString& programDir);

class StatisticsLoader {
  public:
    // The plugin in `folder`; the program's own plugin by default.
    explicit StatisticsLoader(const QString& folder = QString());
    ~StatisticsLoader();
    StatisticsLoader(const StatisticsLoader&) = delete;
    StatisticsLoader& operator=(const StatisticsLoader&) = delete;

    // Another folder, before the plugin is loaded.
    void SetFolder(const QString& folder) { folder_ = folder; }

    // Loaded on the first call and kept for the run (a plugin is never unloaded: its windows
    // may outlive the loader). Null while it cannot be loaded, each call trying again, with
    // Problem() saying why in the player's language.
    const StatisticsWindowMaker* Maker();
    const QString& Problem() const { return problem_; }

  private:
    QString folder_;
    std::unique_ptr<QPluginLoader> loader_;
    const StatisticsWindowMaker* maker_ = nullptr;
    QString problem_;
};
