// Finds one of the game's plugins beside the program and loads it the first time it is
// wanted, so that nothing of it, nor of the libraries it pulls in, is mapped before then.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QPluginLoader;

// The plugins' folder for the program in `programDir`: the same place relative to the
// program in the build tree, in a portable copy and installed under any prefix.
QString PluginFolder(const QString& programDir);

class PluginLoader {
  public:
    // The plugin file `fileName` in `folder`; the program's own plugin folder by default.
    explicit PluginLoader(const QString& fileName, const QString& folder = QString());
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    // Another folder, before the plugin is loaded.
    void SetFolder(const QString& folder) { folder_ = folder; }

    // The plugin as what it offers, loaded on the first call and kept for the run (a plugin
    // is never unloaded: what it made may outlive the loader). Null while the file cannot be
    // loaded or is not the plugin that offers `Interface`, each call trying again, with
    // Path() and Reason() saying which file and why.
    template <typename Interface>
    Interface* Load() {
        QObject* plugin = Instance();
        if (plugin == nullptr)
            return nullptr;
        if (auto* offered = qobject_cast<Interface*>(plugin))
            return offered;
        NotThePlugin();
        return nullptr;
    }

    // The file, as the player's system writes paths.
    QString Path() const;
    // Why the latest Load failed, in the player's language.
    const QString& Reason() const { return reason_; }

  private:
    QObject* Instance();
    void NotThePlugin();

    QString fileName_;
    QString folder_;
    std::unique_ptr<QPluginLoader> loader_;
    QString reason_;
};
