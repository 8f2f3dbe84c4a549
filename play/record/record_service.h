// The learning record the game's windows are given: the record the game writes to, read and
// erased through its thread after the rows waiting to be written (so that a window reads
// the game just ended, and erasing drops the rows still waiting), each waited for a bounded
// time, and written out on the window's thread from rows read so.
#pragma once

#include <QString>

#include <memory>

#include "play/record/learning_record.h"

class RecordWorker;

class RecordService : public LearningRecord {
  public:
    // The record the game writes to, which must outlive the service.
    explicit RecordService(RecordWorker& record);
    // A record of its own at `path`, for a window without a game; none when empty.
    explicit RecordService(const QString& path);
    ~RecordService() override;
    RecordService(const RecordService&) = delete;
    RecordService& operator=(const RecordService&) = delete;

    // The line ClassNote gives, as the session follows the class folder's reach.
    void SetClassNote(const QString& note) { classNote_ = note; }

    bool Kept() const override;
    QString Pupil() const override;
    QString ClassNote() const override { return classNote_; }
    RecordReading Read(const QDate& today) override;
    RecentMisses Misses() override;
    RecordProblem ExportRefusal() override;
    QString SuggestedExportName(const QDate& day) const override;
    QStringList ExportPaths(const QString& gamesPath) const override;
    ExportOutcome Export(const QStringList& paths) override;
    RecordProblem Erase() override;
    QString ProblemText(const RecordProblem& problem) const override;

  private:
    std::unique_ptr<RecordWorker> own_;  // when made from a path
    RecordWorker& record_;
    RecordProblem lastReadProblem_;  // of the latest Read
    QString classNote_;
};
