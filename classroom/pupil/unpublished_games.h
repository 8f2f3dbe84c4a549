// The games of the own record that have ended and are not in a class folder yet, with their
// mistakes and pairs, read from the rows numbered above the folder's mark alone, in one
// reading of the record: the work does not grow with the record, only with what is new.
#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "classroom/pupil/publish_state.h"
#include "classroom/segments/segment_writer.h"

struct UnpublishedAsk {
    QString folder;        // as the publish state names it
    FolderMark mark;       // the folder's
    QStringList inPlay;    // games this program plays: never published while it does
    QSet<QString> legacy;  // games the folder had before, left out
    int most = 0;          // games at most; the rest wait for the next reading
};

struct Unpublished {
    SegmentContent rows;  // the games to publish, their mistakes and pairs
    QStringList leftOut;  // ended games the folder had before
    FolderMark mark;      // the folder's mark once these are settled
    bool more = false;    // games beyond `most` wait
};

// False when the record could not be read.
bool ReadUnpublished(const QSqlDatabase& db, const UnpublishedAsk& ask, Unpublished& found);

// Whether anything has ended that the folder lacks: a reading of the few rows above the
// mark, for the regular look during a game.
bool AnythingToPublish(const QSqlDatabase& db, const QString& folder, const QStringList& inPlay);
