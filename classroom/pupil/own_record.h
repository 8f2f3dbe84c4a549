// The pupil's own record opened on the publishing thread for what it puts into the class
// folder: never made, moved aside or brought forward (the game's own opening does those),
// written only in transactions under the record's write lock (BEGIN IMMEDIATE), so that the
// game's own writes and another game's on the same record wait for each step or go before
// it, and closed with every statement finished. On a file server it is left alone while a
// game of another computer keeps it, as the game's own opening leaves it.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include "files/file_calls.h"
#include "history/record_hold.h"

class OwnRecord {
  public:
    enum class Opened {
        Open,
        None,      // no record yet: nothing to publish
        Unusable,  // not a regular file of the pupil's, of another layout, or cannot be read
    };

    OwnRecord(FileCalls& calls, const QString& path);
    ~OwnRecord();
    OwnRecord(const OwnRecord&) = delete;
    OwnRecord& operator=(const OwnRecord&) = delete;

    Opened Open();
    QSqlDatabase Connection() const;

    // BEGIN IMMEDIATE, waiting a while for the game's own short writes; COMMIT; ROLLBACK.
    bool Begin();
    bool Commit();
    void Rollback();

  private:
    FileCalls& calls_;
    RecordHold hold_{calls_};
    QString path_;
    QString connectionName_;
    bool open_ = false;
};
