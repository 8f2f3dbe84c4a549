// Puts the pupil's ended games into the class folder from a thread of its own, so that a
// slow or hanging file server never holds up the game: at its start (the games an earlier
// run left in play are marked interrupted by then, so they go in this run), whenever a game
// ends, and every half minute while games may have ended elsewhere (a second window); asks
// that arrive while a publish is under way are done together.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

#include "classroom/pupil/class_reach.h"
#include "files/file_calls.h"

class QThread;

// What the publishes so far put into the folder, for tests and benchmarks.
struct PublishTotals {
    int publishes = 0;  // that reached the folder
    int games = 0;
    int segments = 0;
    int merges = 0;
    qint64 bytesWritten = 0;
};

class ClassPublisher : public QObject {
    Q_OBJECT

  public:
    // Starts at once with a publish of everything the folder lacks. `calls` (the system's
    // own when null) must outlive the publishing thread.
    ClassPublisher(const QString& historyPath, const QString& folder, const QString& login,
                   QObject* parent = nullptr, FileCalls* calls = nullptr,
                   std::chrono::milliseconds lookEvery = std::chrono::seconds(30));
    // Waits three seconds for the publish under way and the last asks; a server that hangs
    // longer is left to the next run.
    ~ClassPublisher() override;
    ClassPublisher(const ClassPublisher&) = delete;
    ClassPublisher& operator=(const ClassPublisher&) = delete;

    // A game of this program ended, or was taken back: its row is in the own record.
    void GameEnded();
    // The games this program plays now (at most two: the one played and the one whose last
    // rows are on their way to the record), which are not published until they end, also
    // while a row says stuck.
    void SetGamesInPlay(const QStringList& games);

    // Told on this object's thread whenever the reach differs from the one told before.
    void SetReachHandler(std::function<void(ClassReach)> handler) { onReach_ = std::move(handler); }
    ClassReach Reach() const { return reach_; }

    // For tests and benchmarks: waits until every ask so far has been carried out. False
    // when `milliseconds` went by first.
    bool WaitUntilIdle(int milliseconds);
    PublishTotals Totals() const;

  private:
    struct Shared;
    void Told(ClassReach reach);

    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    ClassReach reach_ = ClassReach::Unknown;
    std::function<void(ClassReach)> onReach_;
};
