#include "play/classroom/class_folder_watch.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "classroom/teacher/class_folder_cache.h"

namespace {

// How long a watch that goes waits for its reading to end: the reading stops within a few
// milliseconds wherever SQLite or the reading's own loops are, and only a read that the
// file server holds up takes longer.
constexpr std::chrono::milliseconds kGoingWait{300};

}  // namespace

struct ClassFolderWatch::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    ClassFolderWatch* watch = nullptr;  // null once the watch has gone
    std::atomic<bool> cancel{false};
    bool stop = false;
    bool ended = false;
    std::optional<RefreshAsk> wanted;
};

ClassFolderWatch::ClassFolderWatch(const QStringList& folders, QObject* parent, FileCalls* calls)
    : QObject(parent),
      folders_(folders),
      now_([] { return QDateTime::currentDateTime(); }),
      shared_(std::make_shared<Shared>()) {
    shared_->watch = this;
    thread_ = std::thread(&ClassFolderWatch::Run, shared_, calls);
}

ClassFolderWatch::~ClassFolderWatch() {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->watch = nullptr;
    shared_->stop = true;
    shared_->cancel = true;
    shared_->wake.notify_all();
    const bool ended = shared_->wake.wait_for(lock, kGoingWait, [this] { return shared_->ended; });
    lock.unlock();
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

bool ClassFolderWatch::ReadFolder(int board) {
    if (reading_)
        return false;
    RefreshAsk ask;
    ask.folders = folders_;
    ask.board = board;
    ask.now = now_();
    ask.owner = owner_;
    ask.ownerName = ownerName_;
    reading_ = true;
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->cancel = false;
    shared_->wanted = std::move(ask);
    shared_->wake.notify_all();
    return true;
}

void ClassFolderWatch::CallOff() {
    shared_->cancel = true;
}

// The cache lives and dies on the thread; only the shared part outlives the watch.
void ClassFolderWatch::Run(std::shared_ptr<Shared> shared, FileCalls* calls) {
    ClassFolderCache cache(calls);
    for (;;) {
        RefreshAsk ask;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stop || shared->wanted; });
            if (shared->stop)
                break;
            ask = std::move(*shared->wanted);
            shared->wanted.reset();
        }
        ask.budget.cancel = &shared->cancel;
        ask.partial = [&shared](const ClassReading& r) { Tell(*shared, r, false); };
        const ClassReading reading = cache.Refresh(ask);
        Tell(*shared, reading, true);
    }
    const std::lock_guard<std::mutex> lock(shared->mutex);
    shared->ended = true;
    shared->wake.notify_all();
}

// Under the lock the watch cannot go: the event is posted to it whole, and Qt drops it
// should the watch go before it arrives.
void ClassFolderWatch::Tell(Shared& shared, const ClassReading& reading, bool last) {
    const std::lock_guard<std::mutex> lock(shared.mutex);
    ClassFolderWatch* watch = shared.watch;
    if (watch == nullptr)
        return;
    QMetaObject::invokeMethod(
        watch, [watch, reading, last] { watch->Arrived(reading, last); }, Qt::QueuedConnection);
}

void ClassFolderWatch::Arrived(const ClassReading& reading, bool last) {
    if (last)
        reading_ = false;
    emit FolderRead(reading);
}
