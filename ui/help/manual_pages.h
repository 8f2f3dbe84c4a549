// The manual's pages, carried as Qt resources by a library of their own beside the game's
// plugins and loaded the first time they are wanted: kept in the program, the pages would
// be mapped at every start with the data around them.
#pragma once

#include <QString>

class ManualPages {
  public:
    // The library in `folder`, the program's own plugin folder when empty.
    explicit ManualPages(const QString& folder = QString());

    // Another folder, before the pages are loaded.
    void SetFolder(const QString& folder);

    // Whether the pages are there, under :/manual/, their library loaded on the first call
    // that finds it (a library loaded is kept for the run). When they are not, Path() and
    // Reason() say which file and why, and the next call tries again.
    bool Load();

    // The library's file, as the player's system writes paths.
    QString Path() const;
    // Why the latest Load failed, in the player's language.
    const QString& Reason() const { return reason_; }

  private:
    QString folder_;
    bool loaded_ = false;
    QString reason_;
};
