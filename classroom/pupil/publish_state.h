// What the pupil's game has put into one class folder, kept in the pupil's own record since
// the pupil cannot list the folder: the segments it made there and whether each is on its
// way, there, or merged away; the mark below which every game is settled; and the few games
// above it that are. Each change is one transaction under the record's write lock, so that a
// game killed at any moment leaves a state the next publish can finish from.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class OwnRecord;

// Every game, mistake and pair numbered up to these is in the folder, or never goes there.
struct FolderMark {
    bool known = false;  // false: nothing was ever published into this folder
    qint64 games = 0;
    QString game;  // the key of the game numbered `games`: an emptied record numbers anew
    qint64 mistakes = 0;
    qint64 pairs = 0;
};

struct SegmentState {
    enum class State { Pending, Published, Replaced };
    QString name;  // the file's name in the folder
    int tier = 0;  // kNeverMerged for one that cannot be read back for a merge
    State state = State::Pending;
    QString temporary;               // the name it is written under before its rename
    QString mergedInto;              // the pending merge that takes it in
    std::optional<FolderMark> mark;  // a pending new segment's: the mark once it is there
};

constexpr int kNeverMerged = -1;

class PublishState {
  public:
    PublishState(OwnRecord& record, const QString& folder) : record_(record), folder_(folder) {}

    bool Load(FolderMark& mark, std::vector<SegmentState>& segments);

    // A new segment on its way, holding `games`; `leftOut` are games the folder had before
    // (in the file older games wrote), settled at the same time.
    bool NotePending(const SegmentState& segment, const QStringList& games,
                     const QStringList& leftOut);
    // A merge on its way, taking in `merged`.
    bool NoteMerge(const SegmentState& segment, const QStringList& merged);
    // The name of a segment on its way was taken in the folder: it goes under `name`.
    bool Rename(const QString& from, const QString& name);
    // The segment is in the folder: a new one's games are published and the mark moves; a
    // merge's segments are replaced, to be removed from the folder.
    bool MarkPublished(const SegmentState& segment);
    // A segment on its way never got into the folder: its games are published again later.
    bool Drop(const SegmentState& segment);
    // Games the folder had before, and the mark they let move.
    bool LeaveOut(const QStringList& leftOut, const FolderMark& mark);
    // Segments no longer in the folder; one never to be merged.
    bool Forget(const QStringList& names);
    bool NeverMerge(const QString& name);

  private:
    bool Claim(const QStringList& games, const QString& segment);
    bool MoveMark(const FolderMark& mark);

    OwnRecord& record_;
    QString folder_;
};
