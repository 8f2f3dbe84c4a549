// The class folder read off the window's thread, so that a slow file server never holds
// the window up: one reading at a time, each told when it arrives.
#pragma once

#include <QObject>
#include <QThread>

#include "classroom/teacher/class_folder_reads.h"

class ClassFolderWatch : public QObject {
    Q_OBJECT

  public:
    explicit ClassFolderWatch(QObject* parent = nullptr);
    // Waits for a reading under way to end: its connections belong to the reading thread.
    ~ClassFolderWatch() override;

    // Starts reading the whole folder, or only the race on ask.board; false, and nothing
    // starts, while a reading is under way.
    bool ReadFolder(const ClassReadingAsk& ask);
    bool ReadRace(const ClassReadingAsk& ask);
    bool Reading() const { return reading_; }

  signals:
    void FolderRead(const ClassReading& reading);
    void RaceRead(const ClassRace& race);

  private:
    template <typename Read, typename Tell>
    bool Start(Read read, Tell tell);

    QThread thread_;
    QObject* worker_;  // lives in thread_
    bool reading_ = false;
};
