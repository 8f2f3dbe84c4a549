#include "classroom/pupil/class_publisher.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include "classroom/pupil/class_publish.h"

namespace {

constexpr int kLastPublishWaitMs = 3000;

}  // namespace

// What the game's thread and the publishing thread share, under `mutex`. It outlives the
// publisher when a hanging server keeps the thread past the publisher's end.
struct ClassPublisher::Shared {
    QMutex mutex;
    QWaitCondition asked;
    QWaitCondition idle;
    bool due = true;  // a publish is asked for
    bool busy = false;
    bool stop = false;
    QStringList inPlay;
    ClassReach reach = ClassReach::Unknown;  // the latest learnt
    PublishTotals totals;
    ClassPublisher* owner = nullptr;  // null once the publisher has gone

    // Waits for an ask, or for the regular look; false when it is time to stop.
    bool NextJob(PublishJob& job, std::chrono::milliseconds lookEvery) {
        bool look = false;
        while (!due && !stop && !look)
            look = !asked.wait(&mutex, QDeadlineTimer(lookEvery.count()));
        if (!due && !look)
            return false;
        // A folder out of reach is tried again at each look, so that the pupil learns when
        // it is back; one reached is gone to only when something has ended.
        job.quiet = !due && (reach == ClassReach::Reached || reach == ClassReach::Planted);
        job.inPlay = inPlay;
        due = false;
        return true;
    }

    void Run(PublishJob job, FileCalls* given, std::chrono::milliseconds lookEvery) {
        SystemFileCalls system;
        FileCalls& calls = given != nullptr ? *given : system;
        QMutexLocker lock(&mutex);
        while (NextJob(job, lookEvery)) {
            busy = true;
            lock.unlock();
            const PublishOutcome outcome = PublishToClass(job, calls);
            lock.relock();
            busy = false;
            Count(outcome);
            if (!due)
                idle.wakeAll();
        }
        idle.wakeAll();
    }

    void Count(const PublishOutcome& outcome) {
        if (outcome.reach == ClassReach::Unknown)
            return;
        reach = outcome.reach;
        if (outcome.reach != ClassReach::Unreachable)
            ++totals.publishes;
        totals.games += outcome.games;
        totals.segments += outcome.segments;
        totals.merges += outcome.merges;
        totals.bytesWritten += outcome.bytesWritten;
        if (owner != nullptr)
            QMetaObject::invokeMethod(
                owner, [o = owner, r = outcome.reach] { o->Told(r); }, Qt::QueuedConnection);
    }
};

ClassPublisher::ClassPublisher(const QString& historyPath, const QString& folder,
                               const QString& login, QObject* parent, FileCalls* calls,
                               std::chrono::milliseconds lookEvery)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    PublishJob job;
    job.recordPath = historyPath;
    job.folder = folder;
    job.login = login;
    thread_ = QThread::create(
        [shared = shared_, job, calls, lookEvery] { shared->Run(job, calls, lookEvery); });
    thread_->start();
}

ClassPublisher::~ClassPublisher() {
    {
        QMutexLocker lock(&shared_->mutex);
        shared_->owner = nullptr;
        shared_->stop = true;
        shared_->asked.wakeAll();
    }
    if (thread_->wait(QDeadlineTimer(kLastPublishWaitMs)))
        delete thread_;
    // Else the thread is left to the end of the process: a thread still running cannot be
    // destroyed, and what it holds lives in `shared_` as long as it does. A publish stopped
    // anywhere is finished by the next run's.
}

void ClassPublisher::GameEnded() {
    QMutexLocker lock(&shared_->mutex);
    shared_->due = true;
    shared_->asked.wakeAll();
}

void ClassPublisher::SetGamesInPlay(const QStringList& games) {
    QMutexLocker lock(&shared_->mutex);
    shared_->inPlay = games;
}

bool ClassPublisher::WaitUntilIdle(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    QMutexLocker lock(&shared_->mutex);
    while (shared_->busy || shared_->due)
        if (!shared_->idle.wait(&shared_->mutex, deadline))
            return false;
    return true;
}

PublishTotals ClassPublisher::Totals() const {
    QMutexLocker lock(&shared_->mutex);
    return shared_->totals;
}

void ClassPublisher::Told(ClassReach reach) {
    if (reach == reach_)
        return;
    reach_ = reach;
    if (onReach_)
        onReach_(reach);
}
