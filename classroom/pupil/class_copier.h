// Keeps the pupil's file in the class folder up to date from a thread of its own, so that a
// slow or hanging file server never holds up the game: each change of a game asks for a
// copy, asks that arrive while one is under way are done together, and a copy that did not
// reach the folder is caught up by comparing every game with the next ask.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "classroom/pupil/class_reach.h"

class QThread;

class ClassCopier : public QObject {
    Q_OBJECT

  public:
    // Starts at once with the catch-up: every game of the own record at historyPath that the
    // class file at classPath lacks.
    ClassCopier(const QString& historyPath, const QString& classPath, QObject* parent = nullptr);
    // Waits a few seconds for the copy under way and the last asks; a server that hangs
    // longer is left to the next run's catch-up.
    ~ClassCopier() override;
    ClassCopier(const ClassCopier&) = delete;
    ClassCopier& operator=(const ClassCopier&) = delete;

    // The game's row, mistakes or pairs changed in the own record, or its row went.
    void GameChanged(const QString& game);
    // Rows of other games may have changed too: the next copy compares every game.
    void CatchUp();

    // Told on this object's thread whenever the reach differs from the one told before.
    void SetReachHandler(std::function<void(ClassReach)> handler) { onReach_ = std::move(handler); }
    ClassReach Reach() const { return reach_; }

    // For tests and benchmarks: waits until every ask so far has been carried out. False
    // when `milliseconds` went by first.
    bool WaitUntilIdle(int milliseconds);

  private:
    struct Shared;
    void Told(ClassReach reach);

    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    ClassReach reach_ = ClassReach::Unknown;
    std::function<void(ClassReach)> onReach_;
};
