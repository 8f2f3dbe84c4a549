// The teacher's reading of a class folder for the class window: the whole folder, or the
// race on one board, read off the window's thread, so that a slow file server never holds
// the window up; one reading at a time, each told when it arrives, the pupils named as the
// ranking and the results window know them.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

#include "classroom/teacher/class_folder_reads.h"

class ClassFolderWatch : public QObject {
    Q_OBJECT

  public:
    explicit ClassFolderWatch(const QString& folder, QObject* parent = nullptr);
    // Waits for a reading under way to end: its connections belong to the reading thread.
    ~ClassFolderWatch() override;

    const QString& Folder() const { return folder_; }
    // Seams: the time "the last 7 days" end at (the current time by default), and whose
    // login a file's owner has (the system's user database by default).
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    QDateTime Now() const { return now_(); }
    void SetOwnerCheck(OwnerCheck owner) { owner_ = std::move(owner); }

    // Starts reading the whole folder with the race on `board`, or only that race (0: the
    // latest board played); false, and nothing starts, while a reading is under way.
    bool ReadFolder(int board);
    bool ReadRace(int board);
    bool Reading() const { return reading_; }

  signals:
    void FolderRead(const ClassReading& reading);
    void RaceRead(const ClassRace& race);

  private:
    ClassReadingAsk Ask(int board) const;
    template <typename Read, typename Tell>
    bool Start(Read read, Tell tell);

    QString folder_;
    std::function<QDateTime()> now_;
    OwnerCheck owner_ = OwnedByLogin;
    QThread thread_;
    QObject* worker_;  // lives in thread_
    bool reading_ = false;
};
