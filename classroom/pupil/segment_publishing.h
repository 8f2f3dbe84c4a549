// One segment into the class folder, exact whenever the game is killed: built from its rows
// in the pupil's own data folder, noted in the own record as on its way, put into the folder
// under a new random name, and noted as there. A name found taken is never replaced: the
// segment goes under another, noted first.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "classroom/pupil/publish_state.h"
#include "classroom/segments/segment_writer.h"
#include "files/file_calls.h"

// Where a segment is built before it goes into the folder: `<record>.segment`, one at a
// time, since the publishes of one record never run at once.
QString ScratchSegmentPath(const QString& recordPath);

class SegmentPublishing {
  public:
    enum class Done {
        Published,
        NotBuilt,      // the pupil's data folder took no segment, or it would be too long
        NotNoted,      // the own record could not be written
        FolderFailed,  // the class folder took no file: tried again at the next publish
    };

    // `folder` is the class folder's path; the others must outlive the object.
    SegmentPublishing(FileCalls& calls, PublishState& state, const QString& folder,
                      const QString& recordPath);

    // A segment of new games, of the tier `rows` says; `leftOut` and `mark` as
    // PublishState::NotePending.
    Done PublishNew(const SegmentContent& rows, const QStringList& leftOut, const FolderMark& mark);
    // A merge of the segments it names in `rows.replaces`.
    Done PublishMerge(const SegmentContent& rows);

    // Something at a name chosen for a segment: planted by someone else.
    bool NameFoundTaken() const { return nameTaken_; }
    qint64 BytesWritten() const { return bytesWritten_; }
    // The name the latest segment was put under.
    const QString& LatestName() const { return latest_; }

  private:
    bool Build(const SegmentContent& rows, QByteArray& bytes);
    Done Put(SegmentState& segment, const QString& login, const QByteArray& bytes);

    FileCalls& calls_;
    PublishState& state_;
    QString folder_;
    QString scratch_;
    bool nameTaken_ = false;
    qint64 bytesWritten_ = 0;
    QString latest_;
};
