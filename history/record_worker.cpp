#include "history/record_worker.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <algorithm>
#include <deque>

#include "history/sqlite_codes.h"

namespace {

// Another game holds the file for moments: the rows it kept back are tried again this soon.
constexpr int kRetryKeptMs = 500;
// A reading asked while an earlier one has not come back in its time: the thread is stuck
// on the file, and the game does not wait the whole time again.
constexpr int kLateWaitMs = 200;

}  // namespace

struct RecordWorker::Job {
    std::function<void(HistoryDatabase&)> run;
    bool write = false;
    QString game;       // whose rows a write changes; empty for the kept rows tried again
    qint64 number = 0;  // the write's count among those asked; 0 for the kept rows tried again
    bool abandoned = false;
    bool done = false;
};

// What the game's thread and the record's thread share, under `mutex`. It outlives the
// worker when a hanging server keeps the thread past the worker's end.
struct RecordWorker::Shared {
    QMutex mutex;
    QWaitCondition asked;     // a job queued, or the end
    QWaitCondition finished;  // a job done, or the thread ended
    std::deque<std::shared_ptr<Job>> jobs;
    bool busy = false;
    bool stop = false;
    bool ended = false;
    bool late = false;  // a wait ran out, and no job has ended since
    QDeadlineTimer stopBy{QDeadlineTimer::Forever};
    News news;
    bool newsTold = false;
    qint64 writesDone = 0;          // the count of the latest write asked that has run
    RecordWorker* owner = nullptr;  // null once the worker has gone

    void Run(const QString& path, FileCalls* calls);
    void Serve(HistoryDatabase& db);
    std::shared_ptr<Job> NextJob(bool retryDue);
    void Note(HistoryDatabase& db, const Job& job, bool keptBefore);
};

// Rows another game held back are tried again when nothing else comes, also at the end for
// as long as the end's wait allows.
std::shared_ptr<RecordWorker::Job> RecordWorker::Shared::NextJob(bool retryDue) {
    if (jobs.empty() && !stop)
        retryDue ? asked.wait(&mutex, QDeadlineTimer(kRetryKeptMs)) : asked.wait(&mutex);
    if (jobs.empty() && stop && retryDue && stopBy.remainingTime() > 2 * kRetryKeptMs)
        asked.wait(&mutex, QDeadlineTimer(kRetryKeptMs));
    if (!jobs.empty()) {
        std::shared_ptr<Job> job = jobs.front();
        jobs.pop_front();
        return job;
    }
    if (!retryDue || (stop && stopBy.remainingTime() <= kRetryKeptMs))
        return nullptr;
    auto retry = std::make_shared<Job>();
    retry->write = true;
    retry->run = [](HistoryDatabase& db) { db.WriteKeptRows(); };
    return retry;
}

// The file is closed before the end is told: closing it may still write (a WAL file's last
// connection folds the log back into it).
void RecordWorker::Shared::Run(const QString& path, FileCalls* calls) {
    {
        HistoryDatabase db(path, calls);
        Serve(db);
    }
    QMutexLocker lock(&mutex);
    ended = true;
    finished.wakeAll();
}

void RecordWorker::Shared::Serve(HistoryDatabase& db) {
    QMutexLocker lock(&mutex);
    bool retryDue = false;
    for (;;) {
        const std::shared_ptr<Job> job = NextJob(retryDue);
        if (!job) {
            if (stop)
                break;
            continue;
        }
        if (job->abandoned)
            continue;
        busy = true;
        lock.unlock();
        const bool keptBefore = db.PendingRows() > 0;
        job->run(db);
        if (job->write)
            retryDue = db.PendingRows() > 0 && db.Problem().fault == RecordFault::Busy;
        lock.relock();
        busy = false;
        late = false;
        job->done = true;
        Note(db, *job, keptBefore);
        finished.wakeAll();
    }
}

void RecordWorker::Shared::Note(HistoryDatabase& db, const Job& job, bool keptBefore) {
    const QString moved = db.TakeMovedAsidePath();
    if (!moved.isEmpty())
        news.movedAside << moved;
    bool advanced = false;
    if (job.write) {
        if (db.Problem().Lasting() && !news.lasting)
            news.lasting = db.Problem();
        if (!job.game.isEmpty() && !news.changedGames.contains(job.game))
            news.changedGames << job.game;
        news.keptRowsWritten = news.keptRowsWritten || keptBefore;
        writesDone = std::max(writesDone, job.number);
        advanced = db.PendingRows() == 0 && writesDone > news.writtenUpTo;
        if (advanced)
            news.writtenUpTo = writesDone;
    }
    const bool any = !news.movedAside.isEmpty() || news.lasting || !news.changedGames.isEmpty() ||
                     news.keptRowsWritten || advanced;
    if (any && !newsTold && owner != nullptr) {
        newsTold = true;
        QMetaObject::invokeMethod(
            owner, [o = owner] { o->NewsArrived(); }, Qt::QueuedConnection);
    }
}

RecordWorker::RecordWorker(const QString& path, FileCalls* calls)
    : path_(path), calls_(calls), shared_(std::make_shared<Shared>()) {
    if (path.isEmpty())
        none_ = std::make_unique<HistoryDatabase>(QString());
}

// The thread, and with it Qt's SQL and SQLite, starts with the first write or reading: the
// game's start maps none of them before the window is first painted.
void RecordWorker::Start() {
    if (thread_.joinable())
        return;
    PrepareSqlForThreads();
    shared_->owner = this;
    thread_ =
        std::thread([shared = shared_, path = path_, calls = calls_] { shared->Run(path, calls); });
}

RecordWorker::~RecordWorker() {
    if (!thread_.joinable())
        return;
    QMutexLocker lock(&shared_->mutex);
    shared_->owner = nullptr;
    shared_->stop = true;
    shared_->stopBy = QDeadlineTimer(kLastWritesWait);
    shared_->asked.wakeAll();
    while (!shared_->ended && shared_->finished.wait(&shared_->mutex, shared_->stopBy)) {
    }
    const bool ended = shared_->ended;
    lock.unlock();
    // A thread held by a hanging server is left to end on its own, or with the process; what
    // it holds lives in `shared_` as long as it does.
    ended ? thread_.join() : thread_.detach();
}

void RecordWorker::Queue(QString game, std::function<void(HistoryDatabase&)> write) {
    if (path_.isEmpty())
        return;
    Start();
    auto job = std::make_shared<Job>();
    job->write = true;
    job->game = std::move(game);
    job->run = std::move(write);
    job->number = ++writesAsked_;
    QMutexLocker lock(&shared_->mutex);
    shared_->jobs.push_back(std::move(job));
    shared_->asked.wakeAll();
}

void RecordWorker::WriteGameStart(const GameRow& row) {
    Queue(row.game, [row](HistoryDatabase& db) { db.WriteGameStart(row); });
}

void RecordWorker::WriteGame(const GameRow& row) {
    Queue(row.game, [row](HistoryDatabase& db) { db.WriteGame(row); });
}

void RecordWorker::WriteMistake(const MistakeRow& row) {
    Queue(row.game, [row](HistoryDatabase& db) { db.WriteMistake(row); });
}

void RecordWorker::WritePair(const PairRow& row) {
    Queue(row.game, [row](HistoryDatabase& db) { db.WritePair(row); });
}

void RecordWorker::DropGame(const QString& game) {
    Queue(game, [game](HistoryDatabase& db) { db.DropGame(game); });
}

void RecordWorker::Open() {
    Queue(QString(), [](HistoryDatabase& db) { db.Open(); });
}

bool RecordWorker::Run(std::function<void(HistoryDatabase&)> job, std::chrono::milliseconds wait) {
    if (path_.isEmpty()) {
        job(*none_);
        return true;
    }
    Start();
    auto asked = std::make_shared<Job>();
    asked->run = std::move(job);
    QMutexLocker lock(&shared_->mutex);
    shared_->jobs.push_back(asked);
    shared_->asked.wakeAll();
    const QDeadlineTimer deadline(shared_->late ? std::chrono::milliseconds(kLateWaitMs) : wait);
    while (!asked->done) {
        if (!shared_->finished.wait(&shared_->mutex, deadline) && !asked->done) {
            asked->abandoned = true;
            shared_->late = true;
            return false;
        }
    }
    return true;
}

// The writes queued before go in first and are erased with the rest: an erasing that does
// not answer in time, and so never runs, takes none of them away.
RecordProblem RecordWorker::Erase(std::chrono::milliseconds wait) {
    auto problem = std::make_shared<RecordProblem>();
    const bool answered = Run(
        [problem](HistoryDatabase& db) {
            if (!db.Clear())
                *problem =
                    db.Problem() ? db.Problem() : RecordProblem(RecordFault::Failed, db.Path());
        },
        wait);
    return answered ? *problem : NotAnswering();
}

RecordWorker::News RecordWorker::TakeNews() {
    QMutexLocker lock(&shared_->mutex);
    News news = std::move(shared_->news);
    shared_->news = News();
    shared_->news.writtenUpTo = news.writtenUpTo;
    shared_->newsTold = false;
    return news;
}

bool RecordWorker::WaitUntilWritten(std::chrono::milliseconds wait) {
    if (!thread_.joinable())
        return true;
    const QDeadlineTimer deadline(wait);
    QMutexLocker lock(&shared_->mutex);
    while (shared_->busy || !shared_->jobs.empty()) {
        if (shared_->ended || !shared_->finished.wait(&shared_->mutex, deadline))
            return !shared_->busy && shared_->jobs.empty();
    }
    return true;
}

RecordProblem RecordWorker::NotAnswering() const {
    return {RecordFault::NotAnswering, QDir::toNativeSeparators(path_)};
}

void RecordWorker::NewsArrived() {
    if (onNews_)
        onNews_();
}
