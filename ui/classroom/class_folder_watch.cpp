/*
 * Start() posts the reading to worker_'s thread, and the result is queued back to this object,
 * which emits the signal. reading_ changes only on this object's thread, provided the Read methods
 * are called there, so it needs no lock.
 */
#include "ui/classroom/class_folder_watch.h"

#include <utility>

ClassFolderWatch::ClassFolderWatch(QObject* parent) : QObject(parent), worker_(new QObject) {
    // worker_ was made without a parent because Qt does not move an object that has one.
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

ClassFolderWatch::~ClassFolderWatch() {
    thread_.quit();
    // quit() does not interrupt a reading, and a QThread must not be destroyed while it runs.
    thread_.wait();
}

// The result comes back as an event to this object: it is dropped when the window has
// gone meanwhile.
template <typename Read, typename Tell>
bool ClassFolderWatch::Start(Read read, Tell tell) {
    if (reading_)
        return false;
    reading_ = true;
    QMetaObject::invokeMethod(worker_, [this, read, tell] {
        auto result = read();
        QMetaObject::invokeMethod(
            this,
            [this, tell, result = std::move(result)] {
                // Cleared before telling, so that a slot on the signal can start the next reading
                // at once.
                reading_ = false;
                tell(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool ClassFolderWatch::ReadFolder(const ClassReadingAsk& ask) {
    return Start([ask] { return ReadClassFolder(ask); },
                 [this](const ClassReading& r) { emit FolderRead(r); });
}

bool ClassFolderWatch::ReadRace(const ClassReadingAsk& ask) {
    return Start([ask] { return ReadClassRace(ask); },
                 [this](const ClassRace& r) { emit RaceRead(r); });
}
