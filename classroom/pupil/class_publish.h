// One publish of the pupil's ended games into the class folder, on the publishing thread:
// what an earlier publish left on its way finished first, then the games ended since put in
// as one new segment, full tiers merged, and the pupil's names looked at for files someone
// else put there. Nothing in the folder is ever opened by SQLite or written twice.
#pragma once

#include <QString>
#include <QStringList>

#include "classroom/pupil/class_reach.h"
#include "files/file_calls.h"

struct PublishJob {
    QString recordPath;
    QString folder;
    QString login;
    // The game this program plays now and the one whose last rows are on their way to the
    // record: each published once it has ended and those rows are in.
    QStringList inPlay;
    bool quiet = false;  // a regular look: nothing is done unless something has ended
};

struct PublishOutcome {
    ClassReach reach = ClassReach::Unknown;  // Unknown: nothing was learnt of the folder
    bool ownRead = true;                     // false: the own record could not be read or written
    int games = 0;                           // games put into the folder
    int segments = 0;                        // segments put into the folder, merges among them
    int merges = 0;
    qint64 bytesWritten = 0;  // into the folder
};

PublishOutcome PublishToClass(const PublishJob& job, FileCalls& calls);

// The name a folder's state goes under in the own record: its absolute path.
QString FolderKey(const QString& folder);
