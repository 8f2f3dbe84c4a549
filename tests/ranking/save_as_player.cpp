// One game's save as a separate process, for the tests of several players on one folder:
//   ranking_save_as_player PATH SECONDS NAME [--file-size-limit BYTES] [--kill-before CALL]
//       [--flock-error ERRNO] [--record-lock-error ERRNO] [--tally-saves N --tally-entry E]
// places a result of SECONDS in category 7 with NAME, saves, and exits with the number of
// the save's outcome (0: saved). With --kill-before the game is killed before its first
// file call of that name, as a game that dies in the middle of a save. The error options
// make flock, or the record locks, fail as on a filesystem without them. With --tally-saves
// the game instead loads and saves N times, each save taking one second off the time at
// entry E of what the file holds by then, prints how many were saved and exits with the
// first outcome that was not Saved.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <QString>

#include "ranking/ranking_file.h"
#include "tests/ranking/lockless_file_calls.h"
#include "tests/support/file_size_limit.h"

namespace {

SaveOutcome Save(FileCalls& calls, const QString& path, const RankingFile::Change& change) {
    RankingFile file(path, &calls);
    RankingTable table;
    file.LoadRanking(table);
    return file.SaveRanking(change);
}

int Tally(FileCalls& calls, const QString& path, int saves, int entry) {
    int saved = 0;
    SaveOutcome first = SaveOutcome::Saved;
    for (int i = 0; i < saves; ++i) {
        const SaveOutcome outcome =
            Save(calls, path, [&](RankingTable& now) { now.rankTimes[entry] -= 1; });
        if (outcome == SaveOutcome::Saved)
            ++saved;
        else if (first == SaveOutcome::Saved)
            first = outcome;
    }
    std::printf("saved %d\n", saved);
    return static_cast<int>(first);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 100;
    LocklessFileCalls calls;
    std::optional<FileSizeLimit> sizeLimit;
    int tallySaves = 0;
    int tallyEntry = 0;
    for (int i = 4; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        if (std::strcmp(argv[i], "--file-size-limit") == 0) {
            sizeLimit.emplace(std::strtoul(value, nullptr, 10));
        } else if (std::strcmp(argv[i], "--kill-before") == 0) {
            calls.killBeforeName = value;
        } else if (std::strcmp(argv[i], "--flock-error") == 0) {
            calls.flockError = std::atoi(value);
        } else if (std::strcmp(argv[i], "--record-lock-error") == 0) {
            calls.recordLockError = std::atoi(value);
        } else if (std::strcmp(argv[i], "--tally-saves") == 0) {
            tallySaves = std::atoi(value);
        } else if (std::strcmp(argv[i], "--tally-entry") == 0) {
            tallyEntry = std::atoi(value);
        }
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (tallySaves > 0)
        return Tally(calls, path, tallySaves, tallyEntry);
    const auto seconds = static_cast<Int16>(std::atoi(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    const SaveOutcome outcome =
        Save(calls, path, [&](RankingTable& now) { now.PlaceResult(7, seconds, name); });
    std::printf("outcome %d\n", static_cast<int>(outcome));
    return static_cast<int>(outcome);
}
