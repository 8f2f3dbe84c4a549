#include "classroom/teacher/race_preset.h"

#include <limits>
#include <map>

namespace {

struct BoardTally {
    int pupils = 0;
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
};

// More pupils first; of as many, the board started later.
bool Before(const BoardTally& a, const BoardTally& b) {
    if (a.pupils != b.pupils)
        return a.pupils > b.pupils;
    return a.latest > b.latest;
}

}  // namespace

// Of boards alike in every way, the first found: the lower number in the last hour, and
// otherwise the first pupil's, in the reading's order.
int PresetRaceBoard(const ClassReading& reading) {
    for (int f = 0; f < static_cast<int>(reading.folders.size()); ++f) {
        if (reading.chosenFolder >= 0 && f != reading.chosenFolder)
            continue;
        const Assignment* a = AssignmentInForce(reading, f);
        if (a != nullptr && a->board == Assignment::Board::Numbered)
            return a->number;
    }
    const bool withHour = reading.at.isValid();
    const std::int64_t since = withHour ? reading.at.toMSecsSinceEpoch() - kRacePresetWindowMs : 0;
    std::map<int, BoardTally> lastHour;
    BoardStarted latest;
    for (const auto& boards : reading.boardsStarted) {
        if (!boards)
            continue;
        for (const BoardStarted& b : *boards) {
            if (latest.board == 0 || b.at > latest.at)
                latest = b;
            if (withHour && b.at >= since) {
                BoardTally& tally = lastHour[b.board];
                ++tally.pupils;
                tally.latest = std::max(tally.latest, b.at);
            }
        }
    }
    int chosen = latest.board;
    const BoardTally* best = nullptr;
    for (const auto& [board, tally] : lastHour) {
        if (best == nullptr || Before(tally, *best)) {
            chosen = board;
            best = &tally;
        }
    }
    return chosen;
}
