/*
 * Carries out one publish job from start to end and reports it in a PublishOutcome. Run opens the
 * own record, checks the folder, takes the publish lock, and then settles what was left over,
 * publishes new games, merges and looks for planted files; the first step that fails ends the run.
 * The steps share `mark_`, how far the folder has got, which Settle loads and each round of
 * publishing moves on. Progress is kept in the own record through PublishState, so a run that
 * stops halfway is picked up by the next Settle.
 */
#include "classroom/pupil/class_publish.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <chrono>
#include <vector>

#include "classroom/pupil/legacy_games.h"
#include "classroom/pupil/own_folder_file.h"
#include "classroom/pupil/own_record.h"
#include "classroom/pupil/publish_lock.h"
#include "classroom/pupil/publish_state.h"
#include "classroom/pupil/segment_merging.h"
#include "classroom/pupil/segment_publishing.h"
#include "classroom/pupil/unpublished_games.h"
#include "classroom/segments/segment_format.h"
#include "files/file_names.h"
#include "files/sqlite_names.h"

namespace {

// Another game of the record publishing puts this game's ended games in too.
constexpr std::chrono::milliseconds kLockWait{2000};
// A record of many games never published is put in as several segments, none too long.
constexpr int kMostGamesPerSegment = 4096;

// Whose fault a stop was: Ended turns FolderFailed into Unreachable, and RecordFailed into
// `ownRead` false with the reach left Unknown.
enum class Step { Done, FolderFailed, RecordFailed };

bool FolderThere(FileCalls& calls, const QString& folder) {
    struct stat status {};
    return calls.Stat(NativeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// All five fields count, `known` too: a first look that finds no game to publish still differs
// from the loaded mark, so it is handed to LeaveOut.
bool SameMark(const FolderMark& a, const FolderMark& b) {
    return a.known == b.known && a.games == b.games && a.game == b.game &&
           a.mistakes == b.mistakes && a.pairs == b.pairs;
}

class Publishing {
  public:
    Publishing(const PublishJob& job, FileCalls& calls)
        : job_(job),
          calls_(calls),
          record_(calls, job.recordPath),
          state_(record_, FolderKey(job.folder)),
          publishing_(calls, state_, job.folder, job.recordPath) {}

    PublishOutcome Run();

  private:
    QString InFolder(const QString& name) const { return QDir(job_.folder).filePath(name); }
    Step Finish(const std::vector<SegmentState>& segments);
    Step Settle();
    Step PublishNewGames();
    Step Merge();
    void LookForPlanted();
    PublishOutcome Ended(Step step);

    // Held by reference, so the job must outlive the object. The order of the members below
    // matters: `state_` is built on `record_`, and `publishing_` on `state_`.
    const PublishJob& job_;
    FileCalls& calls_;
    OwnRecord record_;
    PublishState state_;
    SegmentPublishing publishing_;
    PublishOutcome outcome_;
    FolderMark mark_;
    bool planted_ = false;
};

PublishOutcome Publishing::Run() {
    switch (record_.Open()) {
        case OwnRecord::Opened::Unusable:
            outcome_.ownRead = false;
            return outcome_;
        case OwnRecord::Opened::None:
            // No game yet: only how the folder stands is told.
            if (job_.quiet)
                return outcome_;
            if (!FolderThere(calls_, job_.folder))
                return Ended(Step::FolderFailed);
            LookForPlanted();
            return Ended(Step::Done);
        case OwnRecord::Opened::Open:
            break;
    }
    // Asked of the own record alone, before the folder is touched, so a regular look with nothing
    // to publish costs the file server nothing.
    if (job_.quiet && !AnythingToPublish(record_.Connection(), FolderKey(job_.folder), job_.inPlay))
        return outcome_;
    if (!FolderThere(calls_, job_.folder))
        return Ended(Step::FolderFailed);
    // Held until Run returns, and taken before Settle loads the state: otherwise two games of one
    // record could work from the same state and put the same games in twice.
    PublishLock lock(calls_);
    switch (lock.Take(job_.recordPath, kLockWait)) {
        case PublishLock::Taken::Busy:
            // The reach stays Unknown, which ClassPublisher does not count, so the pupil keeps the
            // last one told.
            return outcome_;
        case PublishLock::Taken::Failed:
            return Ended(Step::RecordFailed);
        case PublishLock::Taken::Held:
            break;
    }
    // Settle must come first, since PublishNewGames starts from the mark it loads. Planted files
    // are looked for only when all went well, as Ended tells of them only then.
    Step step = Settle();
    if (step == Step::Done)
        step = PublishNewGames();
    if (step == Step::Done)
        step = Merge();
    if (step == Step::Done)
        LookForPlanted();
    return Ended(step);
}

PublishOutcome Publishing::Ended(Step step) {
    planted_ = planted_ || publishing_.NameFoundTaken();
    outcome_.bytesWritten = publishing_.BytesWritten();
    switch (step) {
        case Step::Done:
            outcome_.reach = planted_ ? ClassReach::Planted : ClassReach::Reached;
            break;
        case Step::FolderFailed:
            outcome_.reach = ClassReach::Unreachable;
            break;
        case Step::RecordFailed:
            outcome_.ownRead = false;
            break;
    }
    return outcome_;
}

// A segment left on its way by a publish that was stopped is in the folder under its name,
// or its games go into the next segment; its temporary file goes first. What a merge
// replaced goes from the folder.
Step Publishing::Finish(const std::vector<SegmentState>& segments) {
    QStringList replaced;
    for (const SegmentState& s : segments) {
        if (s.state == SegmentState::State::Replaced)
            replaced << s.name;
        if (s.state != SegmentState::State::Pending)
            continue;
        const OwnName there = LookAtOwnName(calls_, InFolder(s.name));
        // A look that failed does not mean the file is missing: dropping the note here could
        // publish its games a second time while the segment lies in the folder.
        if (there == OwnName::Failed)
            return Step::FolderFailed;
        // Before the segment's note goes, which is all that names the file.
        const QString temporary = InFolder(s.temporary);
        if (LookAtOwnName(calls_, temporary) == OwnName::Mine)
            calls_.Unlink(NativeName(temporary).constData());
        // With the pupil's own file at the name the segment counts as published; a missing name,
        // or one holding anything else, drops the note, and its games are unpublished again.
        if (!(there == OwnName::Mine ? state_.MarkPublished(s) : state_.Drop(s)))
            return Step::RecordFailed;
    }
    if (!replaced.isEmpty() && !RemoveReplaced(calls_, state_, job_.folder, replaced))
        return Step::FolderFailed;
    return Step::Done;
}

// Twice: a pending merge found there makes the segments it took in replaced.
Step Publishing::Settle() {
    std::vector<SegmentState> segments;
    for (int round = 0; round < 2; ++round) {
        if (!state_.Load(mark_, segments))
            return Step::RecordFailed;
        const Step step = Finish(segments);
        if (step != Step::Done)
            return step;
    }
    // Loaded once more because the second round may have changed the state; PublishNewGames needs
    // the mark as it is now.
    return state_.Load(mark_, segments) ? Step::Done : Step::RecordFailed;
}

Step Publishing::PublishNewGames() {
    // Each round asks from the mark the last one reached. If every round fills up, 10,000 games go
    // in as segments of 4096, 4096 and 1808.
    for (bool more = true; more;) {
        UnpublishedAsk ask{FolderKey(job_.folder), mark_, job_.inPlay, {}, kMostGamesPerSegment};
        if (!mark_.known) {
            // The folder's first publish: what the file older games wrote there holds.
            LegacyGames legacy = ReadLegacyGames(calls_, InFolder(LegacyFileName(job_.login)));
            if (legacy.outcome == LegacyGames::Outcome::Failed)
                return Step::FolderFailed;
            // A planted file does not stop the publish: its list of ended games is empty, so
            // nothing in it is taken as already there.
            planted_ = planted_ || legacy.outcome == LegacyGames::Outcome::Planted;
            ask.legacy = std::move(legacy.ended);
        }
        Unpublished found;
        if (!ReadUnpublished(record_.Connection(), ask, found))
            return Step::RecordFailed;
        more = found.more;
        // Set before the mark is handed on, so that the older games' file is read in the first
        // round only.
        found.mark.known = true;
        // No segment is made of no games. The record is written only if games were left out or the
        // mark moved, and the loop goes on while `more` says so.
        if (found.rows.games.empty()) {
            if ((!found.leftOut.isEmpty() || !SameMark(found.mark, mark_)) &&
                !state_.LeaveOut(found.leftOut, found.mark))
                return Step::RecordFailed;
            mark_ = found.mark;
            continue;
        }
        found.rows.login = job_.login;
        found.rows.tier = TierOfGames(found.rows.games.size());
        switch (publishing_.PublishNew(found.rows, found.leftOut, found.mark)) {
            case SegmentPublishing::Done::Published:
                break;
            case SegmentPublishing::Done::FolderFailed:
                return Step::FolderFailed;
            default:
                return Step::RecordFailed;
        }
        outcome_.games += static_cast<int>(found.rows.games.size());
        ++outcome_.segments;
        // Moved on only after PublishNew succeeded; the next round must not ask for these games
        // again.
        mark_ = found.mark;
    }
    return Step::Done;
}

Step Publishing::Merge() {
    // Loaded afresh, since the segments just published are not in what Settle read. The mark goes
    // into a local one and is not used.
    std::vector<SegmentState> segments;
    FolderMark mark;
    if (!state_.Load(mark, segments))
        return Step::RecordFailed;
    const MergeOutcome merged =
        MergeFullTiers(calls_, state_, publishing_, job_.folder, job_.login, segments);
    // Counted before the failures are looked at, so merges done before one still show. Each merge
    // makes one segment, hence both sums.
    outcome_.merges += merged.merges;
    outcome_.segments += merged.merges;
    if (merged.folderFailed)
        return Step::FolderFailed;
    return merged.recordFailed ? Step::RecordFailed : Step::Done;
}

// The file older games wrote at the pupil's name, and the journals SQLite would keep beside
// it: the names someone else may put a file at to be taken for the pupil's.
void Publishing::LookForPlanted() {
    // Only a file of someone else's counts; a failed look does not. Once `planted_` is set, the
    // remaining names are not looked at.
    const QString legacy = InFolder(LegacyFileName(job_.login));
    planted_ = planted_ || LookAtOwnName(calls_, legacy) == OwnName::Others;
    for (const char* const* s = kSqliteJournalSuffixes; *s != nullptr; ++s)
        planted_ = planted_ || LookAtOwnName(calls_, legacy + QLatin1String(*s)) == OwnName::Others;
}

}  // namespace

// "/srv/class/../class/" and "/srv/class" give the same key. Links are not resolved, so a folder
// reached by two paths has two separate states.
QString FolderKey(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

PublishOutcome PublishToClass(const PublishJob& job, FileCalls& calls) {
    return Publishing(job, calls).Run();
}
