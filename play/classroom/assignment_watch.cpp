#include "play/classroom/assignment_watch.h"

#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

constexpr std::chrono::milliseconds kGoingWait{300};
// A timer runs at most this long; an end further off is timed again on its expiry.
constexpr qint64 kLongestTimer = 24LL * 60 * 60 * 1000;

bool SameOffer(const std::optional<Assignment>& a, const std::optional<Assignment>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

}  // namespace

struct AssignmentWatch::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    AssignmentWatch* watch = nullptr;  // null once the watch has gone
    bool stop = false;
    bool ended = false;
    std::atomic<int> looks{0};
};

AssignmentWatch::AssignmentWatch(QObject* parent, FileCalls* calls)
    : QObject(parent),
      now_([] { return QDateTime::currentDateTime(); }),
      calls_(calls),
      shared_(std::make_shared<Shared>()),
      endTimer_(new QTimer(this)) {
    shared_->watch = this;
    endTimer_->setSingleShot(true);
    endTimer_->setTimerType(Qt::PreciseTimer);
    connect(endTimer_, &QTimer::timeout, this, &AssignmentWatch::Reconsider);
}

AssignmentWatch::~AssignmentWatch() {
    if (!thread_.joinable())
        return;
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->watch = nullptr;
    shared_->stop = true;
    shared_->wake.notify_all();
    const bool ended = shared_->wake.wait_for(lock, kGoingWait, [this] { return shared_->ended; });
    lock.unlock();
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void AssignmentWatch::Watch(const QString& classFolder) {
    if (classFolder.isEmpty() || thread_.joinable())
        return;
    thread_ = std::thread(&AssignmentWatch::Run, shared_, calls_, classFolder, member_, every_);
}

std::optional<Assignment> AssignmentWatch::Offered() const {
    return offered_;
}

int AssignmentWatch::Looks() const {
    return shared_->looks;
}

// The first look reads the file; every later one looks at its name alone, and reads it
// again only when something else lies there or it changed.
void AssignmentWatch::Run(std::shared_ptr<Shared> shared, FileCalls* given, QString folder,
                          GroupMember member, std::chrono::milliseconds every) {
    ChosenFileCalls calls(given);
    std::optional<AssignmentStamp> last;
    for (;;) {
        const AssignmentStamp stamp = StampAssignment(*calls, folder);
        ++shared->looks;
        if (!last || stamp != *last) {
            last = stamp;
            AssignmentLook look;
            if (stamp.error == ENOENT)
                look.state = AssignmentLook::State::None;
            else if (stamp.error != 0)
                look.state = AssignmentLook::State::Unreachable;
            else
                look = LookAtAssignment(*calls, folder, member);
            // A look that could not reach the file is made again next time.
            if (look.state == AssignmentLook::State::Unreachable)
                last.reset();
            const std::lock_guard<std::mutex> lock(shared->mutex);
            if (AssignmentWatch* watch = shared->watch)
                QMetaObject::invokeMethod(
                    watch, [watch, look] { watch->Arrived(look); }, Qt::QueuedConnection);
        }
        std::unique_lock<std::mutex> lock(shared->mutex);
        if (shared->wake.wait_for(lock, every, [&] { return shared->stop; }))
            break;
    }
    const std::lock_guard<std::mutex> lock(shared->mutex);
    shared->ended = true;
    shared->wake.notify_all();
}

void AssignmentWatch::Arrived(const AssignmentLook& look) {
    latest_ = look;
    Reconsider();
}

// The offer follows the latest look and the clock; an assignment with an end is looked at
// again at that moment.
void AssignmentWatch::Reconsider() {
    const QDateTime now = now_();
    std::optional<Assignment> offered;
    if (latest_.assignment && latest_.assignment->InForceAt(now))
        offered = latest_.assignment;
    endTimer_->stop();
    if (offered && offered->until.isValid())
        endTimer_->start(static_cast<int>(
            std::clamp<qint64>(now.msecsTo(offered->until) + 1, 0, kLongestTimer)));
    if (SameOffer(offered, offered_))
        return;
    offered_ = std::move(offered);
    emit OfferChanged();
}
