/*
 * Merges what was kept from one pupil's files into totals, the lists for races and assignments,
 * and a table of playing time. SumPupil drives it: whole-file tallies are added in bulk and
 * corrected for repeated keys, while single games pass through CountGame. DetailNeeded and
 * KeepsDetail serve the step before, finding which games' tallies a file must hold for that
 * correction to work. They and SumPupil must be given the files in the same order. MinutesSince
 * later answers from the finished table alone.
 */
#include "classroom/teacher/pupil_sums.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Of equal shares or counts, the kind or error first in its list. No kind is the weakest
// while every kind tried reads 100 %: there is nothing to point the pupil to.
void FindWeakest(PupilFigures& f, const std::array<int, kPickErrors.size()>& errors) {
    for (ExpressionKind kind : kExpressionKinds) {
        const KindShare& s = f.kinds[static_cast<std::size_t>(kind)];
        if (s.Tried() && (!f.weakestKind ||
                          s.Right() < f.kinds[static_cast<std::size_t>(*f.weakestKind)].Right()))
            f.weakestKind = kind;
    }
    if (f.weakestKind && f.kinds[static_cast<std::size_t>(*f.weakestKind)].RightPercent() == 100)
        f.weakestKind.reset();
    for (PickError error : kPickErrors) {
        // The strict comparison keeps the earlier error on a tie: counts of 3, 5 and 5 give the
        // second.
        const int n = errors[static_cast<std::size_t>(error)];
        if (n > 0 && (!f.commonestError || n > errors[static_cast<std::size_t>(*f.commonestError)]))
            f.commonestError = error;
    }
}

RaceGame RaceGameOf(const KeptGame& g, const QString& login, int folder) {
    RaceGame r;
    r.login = login;
    r.folder = folder;
    r.board = g.board;
    r.startedAt = QDateTime::fromMSecsSinceEpoch(g.startedAt);
    r.ending = g.ending;
    r.seconds = g.seconds;
    r.mistakes = g.mistakes;
    r.undos = g.undos;
    r.searchUsed = g.searchUsed;
    r.assignment = g.assignment;
    return r;
}

// A game counts when it ended; one a killed program left in play ended as interrupted.
void CountGame(const KeptGame& g, PupilSums& sums, std::vector<RaceGame>& numbered,
               std::vector<RaceGame>& assigned, std::map<int, std::int64_t>& started,
               std::int64_t& lastAt) {
    PupilFigures& f = sums.figures;
    if (!g.inPlay && g.ending != GameEnding::Interrupted) {
        ++f.games;
        if (g.ending == GameEnding::Cleared)
            ++f.cleared;
    }
    // Games in play or interrupted still move the last start and add their seconds, though the
    // count above leaves them out.
    lastAt = std::max(lastAt, g.startedAt);
    sums.playedFrom.emplace_back(g.startedAt, g.seconds);
    if (g.assignment != 0 && !g.inPlay)
        assigned.push_back(RaceGameOf(g, f.login, f.folder));
    // This return comes after the assignment list is filled, so an assigned game without a
    // numbered board is still kept there.
    if (g.board <= 0)
        return;
    // emplace leaves an existing entry alone, so a repeated board needs the max below; games may
    // come in any order of start.
    const auto [board, first] = started.emplace(g.board, g.startedAt);
    if (!first)
        board->second = std::max(board->second, g.startedAt);
    // Games still in play have no result yet; they arrive at a later reading.
    if (!g.inPlay)
        numbered.push_back(RaceGameOf(g, f.login, f.folder));
}

// Turns each game's seconds into a running sum from the end: starts 10, 20, 30 with 60, 90, 30
// seconds become 180, 120, 30. It must run just once, after the last game is added, as a second
// pass would sum the sums.
void SumSeconds(PupilSums& sums) {
    auto& played = sums.playedFrom;
    std::sort(played.begin(), played.end());
    std::int64_t after = 0;
    for (auto it = played.rbegin(); it != played.rend(); ++it) {
        after += it->second;
        it->second = after;
    }
}

}  // namespace

PupilSums SumPupil(const QString& login, int folder, const std::vector<const FileFigures*>& files) {
    PupilSums sums;
    sums.figures.login = login;
    sums.figures.folder = folder;
    Tallies tallies;
    std::vector<RaceGame> numbered;
    std::vector<RaceGame> assigned;
    std::map<int, std::int64_t> started;
    std::int64_t lastAt = std::numeric_limits<std::int64_t>::min();
    // Two sets are needed: were they one, a file's own games would already be in it when its keys
    // are checked, and their tallies would be wrongly taken away.
    std::unordered_set<GameKey> keysSeen;
    std::unordered_set<GameKey> gamesSeen;
    const bool several = files.size() > 1;
    for (const FileFigures* file : files) {
        tallies.Add(file->totals);
        for (const KeptGame& g : file->games)
            if (!several || gamesSeen.insert(g.key).second)
                CountGame(g, sums, numbered, assigned, started, lastAt);
        if (!several)
            continue;
        for (GameKey key : file->keys) {
            if (keysSeen.insert(key).second)
                continue;
            // The totals added above already include this game, so 30 pairs in each of two files
            // make 60, less this file's 30. Without kept detail nothing can be subtracted, hence
            // KeepsDetail beforehand.
            const auto own = file->detail.find(key);
            if (own != file->detail.end())
                tallies.Add(own->second, -1);
        }
    }
    PupilFigures& f = sums.figures;
    f.pairs = tallies.pairs;
    f.mistakes = tallies.mistakes;
    f.kinds = tallies.kinds;
    // The starting minimum still standing means no game was seen, and the date stays unset.
    if (lastAt != std::numeric_limits<std::int64_t>::min())
        f.lastGameAt = QDateTime::fromMSecsSinceEpoch(lastAt);
    // Reads f.kinds, so it must follow the copying of the tallies.
    FindWeakest(f, tallies.errors);
    sums.totals.errors = tallies.errors;
    sums.totals.kindErrors = tallies.kindErrors;
    sums.totals.missed = std::move(tallies.missed);
    SumSeconds(sums);
    sums.numbered = std::make_shared<const std::vector<RaceGame>>(std::move(numbered));
    sums.assigned = std::make_shared<const std::vector<RaceGame>>(std::move(assigned));
    auto boards = std::make_shared<BoardsStarted>();
    // One entry a board, however often it was started, lets PresetRaceBoard count this pupil once
    // for it.
    for (const auto& [board, at] : started)
        boards->push_back({board, at});
    sums.boardsStarted = std::move(boards);
    return sums;
}

int MinutesSince(const PupilSums& sums, std::int64_t since) {
    const auto& played = sums.playedFrom;
    // The binary search relies on the order SumSeconds left; the entry found already holds the
    // seconds of all later games.
    const auto first = std::lower_bound(
        played.begin(), played.end(), since,
        [](const std::pair<std::int64_t, std::int64_t>& p, std::int64_t t) { return p.first < t; });
    const std::int64_t seconds = first == played.end() ? 0 : first->second;
    // Adding half a minute before dividing rounds: 89 seconds give 1, 90 give 2.
    return static_cast<int>((seconds + 30) / 60);
}

std::vector<std::unordered_set<GameKey>> DetailNeeded(
    const std::vector<const FileFigures*>& files) {
    // Files with keys {A, B}, {B, C} and {A, C} need {}, {B} and {A, C}.
    std::vector<std::unordered_set<GameKey>> needed(files.size());
    std::unordered_set<GameKey> earlier;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            for (GameKey key : files[i]->keys)
                if (earlier.count(key) != 0)
                    needed[i].insert(key);
        // No file follows the last one, so its keys need not be remembered.
        if (i + 1 < files.size())
            earlier.insert(files[i]->keys.begin(), files[i]->keys.end());
    }
    return needed;
}

bool KeepsDetail(const FileFigures& figures, const std::unordered_set<GameKey>& needed) {
    for (GameKey key : needed)
        if (figures.detail.count(key) == 0)
            return false;
    return true;
}
