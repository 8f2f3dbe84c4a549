// One game's save as a separate process, for the tests of several players on one folder:
//   ranking_save_as_player PATH SECONDS NAME [--file-size-limit BYTES] [--kill-before CALL]
// places a result of SECONDS in category 7 with NAME, saves, and exits with the number of
// the save's outcome (0: saved). With --kill-before the game is killed before its first
// file call of that name, as a game that dies in the middle of a save.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <QString>

#include "ranking/ranking_file.h"
#include "tests/ranking/killing_file_calls.h"
#include "tests/support/file_size_limit.h"

int main(int argc, char** argv) {
    if (argc < 4)
        return 100;
    KillingFileCalls calls;
    std::optional<FileSizeLimit> sizeLimit;
    for (int i = 4; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--file-size-limit") == 0) {
            sizeLimit.emplace(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (std::strcmp(argv[i], "--kill-before") == 0) {
            calls.killBeforeName = argv[i + 1];
        }
    }
    RankingFile file(QString::fromLocal8Bit(argv[1]), &calls);
    RankingTable table;
    file.LoadRanking(table);
    const auto seconds = static_cast<Int16>(std::atoi(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    const SaveOutcome outcome =
        file.SaveRanking([&](RankingTable& now) { now.PlaceResult(7, seconds, name); });
    std::printf("outcome %d\n", static_cast<int>(outcome));
    return static_cast<int>(outcome);
}
