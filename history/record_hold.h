// On a file server, the record kept by the games of one mount on one computer at a time: each
// computer's client keeps pages of the file that another's writes do not reach, so that two
// computers writing one record at once lose each other's rows. A game holds a shared lock on
// the byte of its own computer and mount in a file beside the record, and finds another's.
#pragma once

#include <QString>

#include "files/file_calls.h"

// `<record>.held`, an empty file kept beside the record.
QString RecordHoldPath(const QString& recordPath);

class RecordHold {
  public:
    enum class Taken {
        Held,       // also where the filesystem takes no locks: nothing can tell then
        Elsewhere,  // a game of another computer, or of another mount, holds the record
        Failed,     // no file could be made or opened, or another user's lies at its name
    };

    explicit RecordHold(FileCalls& calls) : calls_(calls) {}
    RecordHold(const RecordHold&) = delete;
    RecordHold& operator=(const RecordHold&) = delete;

    Taken Take(const QString& recordPath);
    // Closing the file lets the hold go; the file stays for the next game.
    void Release() { file_.Reset(); }

  private:
    FileCalls& calls_;
    FileHandle file_;
};
