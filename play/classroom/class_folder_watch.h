// The teacher's reading of the class folders for the class window, on a thread of its own:
// one reading at a time, each reading only what changed since the one before, its figures
// told as they arrive. The thread never waits on the window, nor the window on the thread:
// a watch that goes calls the reading off, and a read held up by a file server that does not
// answer is left to end on its own, telling no one.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <thread>

#include "classroom/teacher/class_folder_reads.h"
#include "files/file_calls.h"

class ClassFolderWatch : public QObject {
    Q_OBJECT

  public:
    // `calls` (the system's own when null) read the files, on the watch's thread; they must
    // outlive that thread, which may outlive the watch.
    explicit ClassFolderWatch(const QStringList& folders, QObject* parent = nullptr,
                              FileCalls* calls = nullptr);
    // Calls a reading under way off, and waits a moment at most for its thread to end.
    ~ClassFolderWatch() override;

    const QStringList& Folders() const { return folders_; }
    // Seams: the time "the last 7 days" end at (the current time by default), whose login a
    // file's owner has, and a user's login (the system's user database by default).
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    QDateTime Now() const { return now_(); }
    void SetOwnerCheck(OwnerCheck owner) { owner_ = std::move(owner); }
    void SetOwnerName(OwnerName name) { ownerName_ = std::move(name); }

    // Starts a reading of the folders with the race on `board` (0: the preset board);
    // false, and nothing starts, while a reading is under way.
    bool ReadFolder(int board);
    bool Reading() const { return reading_; }
    // Calls the reading under way off; what it read so far is kept for the next one.
    void CallOff();

  signals:
    // The figures so far while a reading goes on, and all of them once it ends
    // (reading.complete unless it was called off).
    void FolderRead(const ClassReading& reading);

  private:
    struct Shared;
    static void Run(std::shared_ptr<Shared> shared, FileCalls* calls);
    static void Tell(Shared& shared, const ClassReading& reading, bool last);
    void Arrived(const ClassReading& reading, bool last);

    QStringList folders_;
    std::function<QDateTime()> now_;
    OwnerCheck owner_ = OwnedByLogin;
    OwnerName ownerName_ = LoginOfUser;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    bool reading_ = false;
};
