// The class folders' cache summed: each pupil whose files changed summed again over them,
// each class whose pupils changed counted again, and the reading made from what is kept.
#include "classroom/teacher/class_folder_cache.h"
#include "classroom/teacher/race_preset.h"

namespace {

constexpr int kDaysCounted = 7;

void AddTotals(ClassTotals& to, const ClassTotals& from) {
    for (std::size_t e = 0; e < to.errors.size(); ++e)
        to.errors[e] += from.errors[e];
    // An expression not yet in the map starts from 0.
    for (const auto& [expression, n] : from.missed)
        to.missed[expression] += n;
    for (std::size_t k = 0; k < to.kindErrors.size(); ++k)
        for (std::size_t e = 0; e < to.kindErrors[k].size(); ++e)
            to.kindErrors[k][e] += from.kindErrors[k][e];
}

}  // namespace

// A pupil with no file of theirs read is not shown.
void ClassFolderCache::SumDirtyPupils() {
    // Stepped by hand, since erasing a pupil already yields the next one.
    for (auto it = pupils_.begin(); it != pupils_.end();) {
        Pupil& pupil = it->second;
        if (!pupil.dirty) {
            ++it;
            continue;
        }
        // Marked before the pupil may be erased: a class that lost a pupil must be counted again
        // as well, or its totals would keep that pupil's mistakes.
        folderDirty_[static_cast<std::size_t>(it->first.first)] = true;
        std::vector<const Entry*> files;
        // A replaced file's games are already in the segment merged from it, and would count
        // twice. A changed file still counts with its old figures until it is read again.
        for (const Entry* file : FilesOf(it->first))
            if (file->figures && !file->replaced)
                files.push_back(file);
        if (files.empty()) {
            it = pupils_.erase(it);
            continue;
        }
        // Puts the segments ahead of the other files, each group staying in the order FilesOf
        // gave.
        std::stable_partition(files.begin(), files.end(), [](const Entry* e) {
            return e->read.kind == FolderNameKind::Segment;
        });
        std::vector<const FileFigures*> figures;
        // Borrowed pointers: the entries own the figures and stay untouched until SumPupil
        // returns.
        for (const Entry* file : files)
            figures.push_back(file->figures.get());
        pupil.sums =
            std::make_shared<const PupilSums>(SumPupil(it->first.second, it->first.first, figures));
        pupil.dirty = false;
        ++it;
    }
}

// Runs after SumDirtyPupils, which marks the folders and leaves every pupil in the map with sums;
// they are used here without a test for null.
void ClassFolderCache::SumFolders() {
    for (std::size_t folder = 0; folder < folderDirty_.size(); ++folder) {
        if (!folderDirty_[folder])
            continue;
        // A new object each time, because readings already handed out share the old one and must
        // keep their counts. A folder left without pupils gets zeros, not null.
        auto totals = std::make_shared<ClassTotals>();
        const int f = static_cast<int>(folder);
        // The empty login sorts before the others, so this starts at the folder's first pupil.
        // With (0, ann), (1, ben) and (1, cy), folder 1 takes ben and cy.
        for (auto it = pupils_.lower_bound({f, QString()});
             it != pupils_.end() && it->first.first == f; ++it)
            AddTotals(*totals, it->second.sums->totals);
        folderTotals_[folder] = std::move(totals);
        folderDirty_[folder] = false;
    }
}

ClassReading ClassFolderCache::Reading(bool complete) const {
    ClassReading reading;
    const QStringList names = ClassNames(folders_);
    reading.folderListed = true;
    for (int f = 0; f < folders_.size(); ++f) {
        const bool listed = listed_[static_cast<std::size_t>(f)];
        reading.folders.push_back({folders_[f], names[f], listed});
        reading.folderListed = reading.folderListed && listed;
    }
    const std::int64_t since = ask_->now.addDays(-kDaysCounted).toMSecsSinceEpoch();
    // A pupil without sums is left out of all four lists alike, so one index means the same pupil
    // in each. The map's order gives folder, then login.
    for (const auto& [key, pupil] : pupils_) {
        if (!pupil.sums)
            continue;
        const PupilSums& sums = *pupil.sums;
        reading.pupils.push_back(sums.figures);
        // Worked out for each reading, not kept with the sums, because the 7 days move on even
        // when no file changes.
        reading.pupils.back().minutesLastWeek = MinutesSince(sums, since);
        reading.numbered.push_back(sums.numbered);
        reading.boardsStarted.push_back(sums.boardsStarted);
        reading.assigned.push_back(sums.assigned);
    }
    for (const auto& [key, entry] : entries_) {
        if (!entry.fault || entry.replaced)
            continue;
        // With 512 files left out, 500 are listed and 12 only counted.
        if (static_cast<int>(reading.skipped.size()) >= kMostSkippedShown)
            ++reading.skippedNotShown;
        else
            reading.skipped.push_back({entry.folder, entry.name, *entry.fault, entry.owner});
    }
    reading.folderTotals = folderTotals_;
    // Added up in full before the most missed are picked: an expression missed 4 times in each of
    // three classes counts 12, though it may lead in none of them.
    ClassTotals all;
    for (const auto& totals : folderTotals_)
        AddTotals(all, *totals);
    reading.missed = MostMissed(all.missed);
    reading.errors = all.errors;
    reading.kindErrors = all.kindErrors;
    reading.at = ask_->now;
    reading.assignments = assignments_;
    // The order matters: the assignment race needs the time and assignments set above, and RaceOf
    // needs the preset board.
    reading.assignmentRace = AssignmentRaceOf(reading);
    reading.presetBoard = PresetRaceBoard(reading);
    reading.race = RaceOf(reading, ask_->board);
    reading.complete = complete;
    reading.filesRead = filesRead_;
    reading.filesToRead = filesToRead_;
    return reading;
}
