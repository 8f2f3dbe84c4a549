/*
 * Joins small published segments into larger ones, so that the folder does not fill with files.
 * MergeFullTiers takes the lowest tier with enough segments, has Gather read their rows back from
 * the folder, publishes the result one tier up, and has RemoveReplaced delete the files it
 * replaces. It then looks again, as the new segment may fill the next tier. The record behind
 * PublishState and the list in memory must tell the same story after each round, by a change to
 * both or by a fresh Load.
 */
#include "classroom/pupil/segment_merging.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <map>

#include "classroom/pupil/own_folder_file.h"
#include "classroom/pupil/segment_reading.h"
#include "classroom/segments/segment_format.h"
#include "files/file_names.h"

namespace {

// The merged segment stays well within what a reader takes of one file.
constexpr qint64 kLargestMerge = kLargestFolderFile / 2;

// A game in two of the segments (which no publish makes) is taken once, with its own rows.
void Add(SegmentContent& merged, SegmentContent& read, QSet<QString>& games) {
    // Holds the games taken from this segment, where `games` holds those of all segments so far.
    // With `games` instead, a repeated game's mistakes and pairs would be added a second time.
    QSet<QString> fresh;
    for (GameRow& g : read.games) {
        if (games.contains(g.game))
            continue;
        games.insert(g.game);
        fresh.insert(g.game);
        merged.games.push_back(std::move(g));
    }
    for (MistakeRow& m : read.mistakes)
        if (fresh.contains(m.game))
            merged.mistakes.push_back(std::move(m));
    for (PairRow& p : read.pairs)
        if (fresh.contains(p.game))
            merged.pairs.push_back(std::move(p));
}

// Changed means the record was altered and the caller's list is out of date; TooLarge leaves it to
// the caller to alter both.
enum class Gathered { Ready, Changed, FolderFailed, RecordFailed, TooLarge };

// The rows of the segments of one tier. A segment gone from the folder, or no longer the
// pupil's, is forgotten, and one that cannot be read back is never merged: either changes
// the tier, which is looked at again.
Gathered Gather(FileCalls& calls, PublishState& state, const QString& folder, const QString& login,
                const std::vector<SegmentState>& tier, SegmentContent& merged) {
    QSet<QString> games;
    qint64 total = 0;
    for (const SegmentState& s : tier) {
        const OwnFileBytes file = ReadOwnFile(calls, QDir(folder).filePath(s.name), kLargestMerge);
        // A folder out of reach says nothing about the file, so nothing is forgotten for it,
        // unlike a name that is missing or another's below.
        if (file.name == OwnName::Failed)
            return Gathered::FolderFailed;
        if (file.name != OwnName::Mine)
            return state.Forget({s.name}) ? Gathered::Changed : Gathered::RecordFailed;
        // Counts file sizes over the whole group, so segments that each fit can still be too large
        // together. One over the cap by itself comes back with no bytes, hence the separate test
        // of `tooLarge`.
        total += file.bytes.size();
        if (file.tooLarge || total > kLargestMerge)
            return Gathered::TooLarge;
        SegmentContent read;
        if (!ReadSegmentRows(file.bytes, login, read))
            return state.NeverMerge(s.name) ? Gathered::Changed : Gathered::RecordFailed;
        Add(merged, read, games);
        // Noted once the rows are in `merged`, so these are exactly the files whose content the
        // merge carries.
        merged.replaces << s.name;
    }
    return Gathered::Ready;
}

std::map<int, std::vector<SegmentState>> PublishedByTier(const std::vector<SegmentState>& all) {
    std::map<int, std::vector<SegmentState>> tiers;
    // Pending and replaced segments are passed over: the first may not be in the folder yet, and
    // the second live on in a merge.
    for (const SegmentState& s : all)
        if (s.state == SegmentState::State::Published && s.tier != kNeverMerged)
            tiers[s.tier].push_back(s);
    return tiers;
}

bool IsIn(const std::vector<SegmentState>& tier, const QString& name) {
    return std::any_of(tier.begin(), tier.end(),
                       [&](const SegmentState& s) { return s.name == name; });
}

void Forget(std::vector<SegmentState>& all, const QStringList& names) {
    // Changes the list in memory alone; PublishState::Forget does the same for the record.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const SegmentState& s) { return names.contains(s.name); }),
              all.end());
}

}  // namespace

int TierOfGames(std::size_t games) {
    int tier = 0;
    // Counts how often the games can be divided by kSegmentsPerMerge, so a big first segment
    // starts at the tier merges would have given it. Were the constant 4, 3 games would give tier
    // 0 and 20 games tier 2, having passed 4 and 16. It must be above 1 for the loop to end.
    for (std::size_t whole = kSegmentsPerMerge; whole <= games; whole *= kSegmentsPerMerge)
        ++tier;
    return tier;
}

bool RemoveReplaced(FileCalls& calls, PublishState& state, const QString& folder,
                    const QStringList& names) {
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        // A name that is missing, another user's or not a regular file has nothing of ours to
        // delete, and is forgotten with the rest.
        switch (LookAtOwnName(calls, path)) {
            case OwnName::Failed:
                return false;
            case OwnName::Mine:
                // ENOENT means the file went between the look and the unlink, which is what was
                // wanted.
                if (calls.Unlink(NativeName(path).constData()) != 0 && errno != ENOENT)
                    return false;
                break;
            default:
                break;
        }
    }
    // Reached once every name is dealt with. After a failure midway the record still lists all of
    // them, and a later call finds those already deleted as missing.
    return state.Forget(names);
}

MergeOutcome MergeFullTiers(FileCalls& calls, PublishState& state, SegmentPublishing& publishing,
                            const QString& folder, const QString& login,
                            std::vector<SegmentState> segments) {
    MergeOutcome outcome;
    for (;;) {
        const auto tiers = PublishedByTier(segments);
        // The map is ordered by tier, so the lowest full one comes first and its result can count
        // towards the tiers above.
        const auto full = std::find_if(tiers.begin(), tiers.end(), [](const auto& t) {
            return static_cast<int>(t.second.size()) >= kSegmentsPerMerge;
        });
        if (full == tiers.end())
            return outcome;
        // A copy of the first kSegmentsPerMerge; any beyond them wait for another round.
        const std::vector<SegmentState> tier(full->second.begin(),
                                             full->second.begin() + kSegmentsPerMerge);
        SegmentContent merged;
        merged.login = login;
        merged.tier = full->first + 1;
        switch (Gather(calls, state, folder, login, tier, merged)) {
            case Gathered::Ready:
                break;
            case Gathered::Changed: {
                FolderMark mark;
                // What Gather changed is in the record alone, so the list is read anew. Each such
                // round takes one segment out of the merging, so the rounds come to an end.
                if (!state.Load(mark, segments)) {
                    outcome.recordFailed = true;
                    return outcome;
                }
                continue;
            }
            case Gathered::FolderFailed:
                outcome.folderFailed = true;
                return outcome;
            case Gathered::RecordFailed:
                outcome.recordFailed = true;
                return outcome;
            case Gathered::TooLarge:
                // Segments this long stay as they are, and are never read again for a merge.
                for (const SegmentState& s : tier)
                    if (!state.NeverMerge(s.name)) {
                        outcome.recordFailed = true;
                        return outcome;
                    }
                // Mirrors in memory what was just written, so that no Load is needed and the next
                // round does not pick this group again.
                for (SegmentState& s : segments)
                    if (IsIn(tier, s.name))
                        s.tier = kNeverMerged;
                continue;
        }
        const SegmentPublishing::Done done = publishing.PublishMerge(merged);
        if (done != SegmentPublishing::Done::Published) {
            // Whatever is neither published nor a failure of the folder is put down to the record.
            outcome.folderFailed = done == SegmentPublishing::Done::FolderFailed;
            outcome.recordFailed = !outcome.folderFailed;
            return outcome;
        }
        // Counted before the old files are removed, as the merged segment is already published
        // even if that fails.
        ++outcome.merges;
        if (!RemoveReplaced(calls, state, folder, merged.replaces)) {
            outcome.folderFailed = true;
            return outcome;
        }
        Forget(segments, merged.replaces);
        // Stands in for a Load: it gives the next round the new segment with the name it ended up
        // under, which a rename may have changed.
        SegmentState made;
        made.name = publishing.LatestName();
        made.tier = merged.tier;
        made.state = SegmentState::State::Published;
        segments.push_back(made);
    }
}
