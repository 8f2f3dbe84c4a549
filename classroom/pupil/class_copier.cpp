#include "classroom/pupil/class_copier.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QWaitCondition>

#include "classroom/pupil/class_copy.h"
#include "classroom/pupil/class_file.h"
#include "history/history_database.h"

namespace {

constexpr int kLastCopyWaitMs = 3000;

}  // namespace

// What the game's thread and the copying thread share, under `mutex`. It outlives the
// copier when a hanging server keeps the thread past the copier's end.
struct ClassCopier::Shared {
    QMutex mutex;
    QWaitCondition asked;
    QWaitCondition idle;
    bool everything = true;
    QSet<QString> games;
    bool catchUpDue = false;  // the last copy failed: the next ask compares every game
    bool busy = false;
    bool stop = false;
    ClassCopier* owner = nullptr;  // null once the copier has gone

    bool HasAsks() const { return everything || !games.isEmpty(); }

    ClassCopyJob TakeJob() {
        ClassCopyJob job;
        job.everything = everything;
        if (!everything)
            job.games = std::vector<QString>(games.begin(), games.end());
        everything = false;
        games.clear();
        return job;
    }

    void Run(const QString& historyPath, const QString& classPath) {
        HistoryDatabase own(historyPath);
        ClassFile file(classPath);
        QMutexLocker lock(&mutex);
        for (;;) {
            while (!stop && !HasAsks())
                asked.wait(&mutex);
            if (!HasAsks())
                break;
            const ClassCopyJob job = TakeJob();
            busy = true;
            lock.unlock();
            const ClassCopyOutcome outcome = CopyToClass(own, file, job);
            lock.relock();
            busy = false;
            catchUpDue = outcome.reach != ClassReach::Reached || !outcome.ownRead;
            if (owner != nullptr)
                QMetaObject::invokeMethod(
                    owner, [o = owner, r = outcome.reach] { o->Told(r); }, Qt::QueuedConnection);
            if (!HasAsks())
                idle.wakeAll();
        }
        idle.wakeAll();
    }
};

ClassCopier::ClassCopier(const QString& historyPath, const QString& classPath, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    thread_ = QThread::create(
        [shared = shared_, historyPath, classPath] { shared->Run(historyPath, classPath); });
    thread_->start();
}

ClassCopier::~ClassCopier() {
    {
        QMutexLocker lock(&shared_->mutex);
        shared_->owner = nullptr;
        shared_->stop = true;
        shared_->asked.wakeAll();
    }
    if (thread_->wait(QDeadlineTimer(kLastCopyWaitMs)))
        delete thread_;
    // Else the thread is left to the end of the process: a thread still running cannot be
    // destroyed, and what it holds lives in `shared_` as long as it does.
}

void ClassCopier::GameChanged(const QString& game) {
    QMutexLocker lock(&shared_->mutex);
    if (shared_->catchUpDue) {
        shared_->catchUpDue = false;
        shared_->everything = true;
    }
    if (!shared_->everything)
        shared_->games.insert(game);
    shared_->asked.wakeAll();
}

void ClassCopier::CatchUp() {
    QMutexLocker lock(&shared_->mutex);
    shared_->catchUpDue = false;
    shared_->everything = true;
    shared_->games.clear();
    shared_->asked.wakeAll();
}

bool ClassCopier::WaitUntilIdle(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    QMutexLocker lock(&shared_->mutex);
    while (shared_->busy || shared_->HasAsks())
        if (!shared_->idle.wait(&shared_->mutex, deadline))
            return false;
    return true;
}

void ClassCopier::Told(ClassReach reach) {
    if (reach == reach_)
        return;
    reach_ = reach;
    if (onReach_)
        onReach_(reach);
}
