// A segment's bytes put into the class folder: written whole under a temporary name of the
// pupil's, made readable by the folder's group (the teachers) and no one else whatever the
// umask, made durable, then renamed to a name nothing lies at, never over anything there.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/file_beside.h"
#include "files/file_calls.h"

class SegmentPlacing {
  public:
    enum class Put {
        Placed,
        Taken,   // something, someone else's perhaps, lies at the name: choose another
        Failed,  // errno says why
    };

    SegmentPlacing(FileCalls& calls, const QString& folder) : calls_(calls), folder_(folder) {}

    // False, with errno set and nothing left in the folder, when it cannot be written whole.
    bool Write(const QString& temporary, const QByteArray& bytes);
    // The segment written goes under `name`; it stays written under its temporary name when
    // the name is taken, and is removed when anything else stops it.
    Put PutAt(const QString& name);

  private:
    QString PathOf(const QString& name) const;

    FileCalls& calls_;
    QString folder_;
    FileBeside written_;
};
