/*
 * Cuts, orders and names what a class reading holds, and makes a one-off reading through a cache
 * of its own. Both kinds of race are gathered from the per-pupil game lists that the reading
 * shares by pointer, and sorted by the same order. OneClass copies one folder's part out of a
 * wider reading and then works its races out again. RaceOf falls back on the reading's preset
 * board, so that field has to be filled before it is called.
 */
#include "classroom/teacher/class_folder_reads.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "classroom/teacher/class_folder_cache.h"
#include "classroom/teacher/race_preset.h"

namespace {

// Compares group first, then time: a game cleared in 300 s stands before one closed after 20 s.
// Two equal games answer false both ways, as std::sort requires.
bool RacesBefore(const RaceGame& a, const RaceGame& b) {
    const bool aCleared = a.ending == GameEnding::Cleared;
    const bool bCleared = b.ending == GameEnding::Cleared;
    if (aCleared != bCleared)
        return aCleared;
    // A game killed before it ended has no time of its own: after those that have one.
    const bool aCut = a.ending == GameEnding::Interrupted;
    const bool bCut = b.ending == GameEnding::Interrupted;
    if (aCut != bCut)
        return bCut;
    if (a.seconds != b.seconds)
        return a.seconds < b.seconds;
    // Of equal times the earlier start wins, then the login, so that a tie does not fall to the
    // order the pupils were gathered in.
    if (a.startedAt != b.startedAt)
        return a.startedAt < b.startedAt;
    return a.login < b.login;
}

}  // namespace

std::optional<double> PupilFigures::MistakesPer100Pairs() const {
    // Without this test the division below would be by zero.
    if (pairs == 0)
        return std::nullopt;
    // The 100.0 makes the whole sum floating point: 3 mistakes over 40 pairs give 7.5, not 7.
    return 100.0 * mistakes / pairs;
}

ClassRace RaceOf(const ClassReading& reading, int board) {
    ClassRace race;
    race.board = board > 0 ? board : reading.presetBoard;
    if (race.board <= 0)
        return race;
    // A pupil's list may be null and is then passed over.
    for (const auto& games : reading.numbered)
        if (games)
            std::copy_if(games->begin(), games->end(), std::back_inserter(race.games),
                         [&race](const RaceGame& g) { return g.board == race.board; });
    std::sort(race.games.begin(), race.games.end(), RacesBefore);
    return race;
}

// The pointer leads into reading.assignments, so it holds only while that reading lives and its
// list is unchanged.
const Assignment* AssignmentInForce(const ClassReading& reading, int folder) {
    if (folder < 0 || folder >= static_cast<int>(reading.assignments.size()))
        return nullptr;
    const AssignmentLook& look = reading.assignments[static_cast<std::size_t>(folder)];
    if (!look.assignment || !look.assignment->InForceAt(reading.at))
        return nullptr;
    return &*look.assignment;
}

ClassRace AssignmentRaceOf(const ClassReading& reading) {
    ClassRace race;
    // One key for each folder; 0 marks a folder with no assignment to match.
    std::vector<GameKey> keys(reading.folders.size(), 0);
    for (std::size_t f = 0; f < keys.size(); ++f) {
        // OneClass keeps the whole folder list, so without this another class's assignment could
        // set the board.
        if (reading.chosenFolder >= 0 && static_cast<int>(f) != reading.chosenFolder)
            continue;
        if (const Assignment* a = AssignmentInForce(reading, static_cast<int>(f))) {
            keys[f] = KeyOfAssignment(a->id);
            // The first folder with a numbered assignment names the board; games of later folders
            // still join. With a review in folder 0, board 12 in folder 1 and board 30 in folder
            // 2, the race's board is 12.
            if (race.board == 0 && a->board == Assignment::Board::Numbered)
                race.board = a->number;
        }
    }
    for (const auto& games : reading.assigned) {
        if (!games)
            continue;
        for (const RaceGame& g : *games) {
            const auto f = static_cast<std::size_t>(g.folder);
            // A game's assignment is 0 by default, so without the test for 0 such games would
            // match a folder that has none in force. A negative folder becomes a huge index and
            // fails the first test.
            if (f < keys.size() && keys[f] != 0 && g.assignment == keys[f])
                race.games.push_back(g);
        }
    }
    std::sort(race.games.begin(), race.games.end(), RacesBefore);
    return race;
}

ClassReading OneClass(const ClassReading& reading, int folder, int board) {
    ClassReading one;
    // The list stays whole because the folder numbers in the pupils, games and skipped files index
    // it.
    one.folders = reading.folders;
    one.chosenFolder = folder;
    one.folderListed = folder >= 0 && folder < static_cast<int>(reading.folders.size()) &&
                       reading.folders[static_cast<std::size_t>(folder)].listed;
    for (std::size_t i = 0; i < reading.pupils.size(); ++i) {
        if (reading.pupils[i].folder != folder)
            continue;
        one.pupils.push_back(reading.pupils[i]);
        // These three lists run beside pupils, so each grows in step with it; a list shorter than
        // pupils is copied as far as it goes.
        if (i < reading.numbered.size())
            one.numbered.push_back(reading.numbered[i]);
        if (i < reading.boardsStarted.size())
            one.boardsStarted.push_back(reading.boardsStarted[i]);
        if (i < reading.assigned.size())
            one.assigned.push_back(reading.assigned[i]);
    }
    std::copy_if(reading.skipped.begin(), reading.skipped.end(), std::back_inserter(one.skipped),
                 [folder](const SkippedFile& s) { return s.folder == folder; });
    one.skippedNotShown = reading.skippedNotShown;
    if (folder >= 0 && folder < static_cast<int>(reading.folderTotals.size())) {
        const ClassTotals& totals = *reading.folderTotals[static_cast<std::size_t>(folder)];
        one.missed = MostMissed(totals.missed);
        one.errors = totals.errors;
        one.kindErrors = totals.kindErrors;
        one.folderTotals = {reading.folderTotals[static_cast<std::size_t>(folder)]};
    }
    one.at = reading.at;
    one.assignments = reading.assignments;
    // Reads the chosen folder, the time, the assignments and the assigned games, so all four are
    // set above.
    one.assignmentRace = AssignmentRaceOf(one);
    one.presetBoard = PresetRaceBoard(one);
    one.race = RaceOf(one, board);
    one.complete = reading.complete;
    one.filesRead = reading.filesRead;
    one.filesToRead = reading.filesToRead;
    return one;
}

std::vector<WrongExpression> MostMissed(const MissedCounts& counts) {
    std::vector<WrongExpression> all;
    for (const auto& [expression, n] : counts)
        all.push_back({expression.first, expression.second, n, std::nullopt});
    // Stable on the map's order: of equal counts, the expression first in text order.
    std::stable_sort(
        all.begin(), all.end(),
        [](const WrongExpression& a, const WrongExpression& b) { return a.count > b.count; });
    // Cut only after the sort, so that the lowest counts are the ones dropped.
    if (all.size() > static_cast<std::size_t>(kWrongExpressionsShown))
        all.resize(kWrongExpressionsShown);
    return all;
}

QStringList ClassNames(const QStringList& folders) {
    QStringList own;
    // Cleaning the path first drops a trailing slash, after which fileName() would be empty.
    for (const QString& folder : folders)
        own << QFileInfo(QDir::cleanPath(folder)).fileName();
    QStringList names;
    // Of year1/7b, year2/7b and year2/8a, the first two show their paths and the third shows 8a. A
    // root folder has no name of its own and shows its path too.
    for (int i = 0; i < own.size(); ++i)
        names << (own[i].isEmpty() || own.count(own[i]) > 1
                      ? QDir::toNativeSeparators(QDir::cleanPath(folders[i]))
                      : own[i]);
    return names;
}

namespace {

// The single folder counts only when the list is empty. What is not set here keeps RefreshAsk's
// defaults, so no partial figures are told.
RefreshAsk RefreshOf(const ClassReadingAsk& ask) {
    RefreshAsk refresh;
    refresh.folders = ask.folders.isEmpty() ? QStringList{ask.folder} : ask.folders;
    refresh.board = ask.board;
    refresh.now = ask.now;
    refresh.owner = ask.owner;
    refresh.ownerName = ask.ownerName;
    refresh.member = ask.member;
    return refresh;
}

}  // namespace

ClassReading ReadClassFolder(const ClassReadingAsk& ask) {
    // The cache starts empty and goes with the call, so nothing is carried over to the next one.
    ClassFolderCache cache;
    return cache.Refresh(RefreshOf(ask));
}

ClassRace ReadClassRace(const ClassReadingAsk& ask) {
    // Makes the whole reading and keeps only its race, so it costs as much as ReadClassFolder.
    return ReadClassFolder(ask).race;
}
