#include "play/classroom/class_folder_watch.h"

#include <utility>

#include "ranking/shift_jis_name.h"

ClassFolderWatch::ClassFolderWatch(const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(folder),
      now_([] { return QDateTime::currentDateTime(); }),
      worker_(new QObject) {
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

ClassFolderWatch::~ClassFolderWatch() {
    thread_.quit();
    thread_.wait();
}

// The names are those the ranking and the results window know the pupils by.
ClassReadingAsk ClassFolderWatch::Ask(int board) const {
    ClassReadingAsk ask;
    ask.folder = folder_;
    ask.board = board;
    ask.now = now_();
    ask.owner = owner_;
    ask.nameOf = NameAsKept;
    return ask;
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
                reading_ = false;
                tell(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool ClassFolderWatch::ReadFolder(int board) {
    return Start([ask = Ask(board)] { return ReadClassFolder(ask); },
                 [this](const ClassReading& r) { emit FolderRead(r); });
}

bool ClassFolderWatch::ReadRace(int board) {
    return Start([ask = Ask(board)] { return ReadClassRace(ask); },
                 [this](const ClassRace& r) { emit RaceRead(r); });
}
