/*
 * Takes a segment from its rows to a named file in the class folder. PublishNew and PublishMerge
 * both build the whole file in the scratch place first and hold its bytes in memory, then note the
 * segment through PublishState and hand over to Put, which writes, renames and marks it published.
 * The order matters: a failed build leaves the record untouched, and a failed note leaves the
 * folder untouched.
 */
#include "classroom/pupil/segment_publishing.h"

#include <QFile>

#include "classroom/pupil/segment_placing.h"
#include "classroom/segments/segment_format.h"
#include "files/file_names.h"

namespace {

// A name taken again and again is no chance: something lies at every name tried.
constexpr int kNamesToTry = 8;

SegmentState OnItsWay(const QString& login, int tier) {
    SegmentState s;
    s.name = SegmentFileName(login, NewSegmentId());
    s.tier = tier;
    s.state = SegmentState::State::Pending;
    s.temporary = NewTemporaryName();
    return s;
}

}  // namespace

QString ScratchSegmentPath(const QString& recordPath) {
    return recordPath + QStringLiteral(".segment");
}

SegmentPublishing::SegmentPublishing(FileCalls& calls, PublishState& state, const QString& folder,
                                     const QString& recordPath)
    : calls_(calls), state_(state), folder_(folder), scratch_(ScratchSegmentPath(recordPath)) {}

// A segment left half built by a game killed meanwhile goes first.
bool SegmentPublishing::Build(const SegmentContent& rows, QByteArray& bytes) {
    const QByteArray scratch = NativeName(scratch_);
    calls_.Unlink(scratch.constData());
    QString problem;
    if (!WriteSegmentFile(scratch_, rows, problem))
        return false;
    QFile file(scratch_);
    const bool read = file.open(QIODevice::ReadOnly);
    if (read)
        bytes = file.readAll();
    file.close();
    calls_.Unlink(scratch.constData());
    // Judged only once the scratch file is removed, so a segment that comes out empty or longer
    // than kLargestFolderFile leaves no file behind. `bytes` may be filled even when the answer is
    // false.
    return read && !bytes.isEmpty() && bytes.size() <= kLargestFolderFile;
}

SegmentPublishing::Done SegmentPublishing::PublishNew(const SegmentContent& rows,
                                                      const QStringList& leftOut,
                                                      const FolderMark& mark) {
    QByteArray bytes;
    if (!Build(rows, bytes))
        return Done::NotBuilt;
    SegmentState segment = OnItsWay(rows.login, rows.tier);
    segment.mark = mark;
    QStringList games;
    for (const GameRow& g : rows.games)
        games << g.game;
    if (!state_.NotePending(segment, games, leftOut))
        return Done::NotNoted;
    return Put(segment, rows.login, bytes);
}

SegmentPublishing::Done SegmentPublishing::PublishMerge(const SegmentContent& rows) {
    QByteArray bytes;
    if (!Build(rows, bytes))
        return Done::NotBuilt;
    SegmentState segment = OnItsWay(rows.login, rows.tier);
    if (!state_.NoteMerge(segment, rows.replaces))
        return Done::NotNoted;
    return Put(segment, rows.login, bytes);
}

// Noted as on its way before anything goes into the folder: a game killed from here on
// leaves a name the next publish looks for.
SegmentPublishing::Done SegmentPublishing::Put(SegmentState& segment, const QString& login,
                                               const QByteArray& bytes) {
    SegmentPlacing placing(calls_, folder_);
    if (!placing.Write(segment.temporary, bytes))
        return Done::FolderFailed;
    // The bytes are written once, before the loop: a taken name leaves the temporary file in
    // place, and each further try is only another rename. After kNamesToTry taken names the
    // publish ends as FolderFailed.
    for (int tried = 0; tried < kNamesToTry; ++tried) {
        const SegmentPlacing::Put put = placing.PutAt(segment.name);
        if (put == SegmentPlacing::Put::Failed)
            return Done::FolderFailed;
        if (put == SegmentPlacing::Put::Taken) {
            nameTaken_ = true;
            const QString other = SegmentFileName(login, NewSegmentId());
            // The record learns the new name before the rename is tried. The other way round, a
            // stop between the two would leave a file in the folder under a name the record does
            // not know.
            if (!state_.Rename(segment.name, other))
                return Done::NotNoted;
            segment.name = other;
            continue;
        }
        // Counted before the record is marked, because the file is in the folder by now even if
        // MarkPublished fails.
        bytesWritten_ += bytes.size();
        latest_ = segment.name;
        return state_.MarkPublished(segment) ? Done::Published : Done::NotNoted;
    }
    return Done::FolderFailed;
}
