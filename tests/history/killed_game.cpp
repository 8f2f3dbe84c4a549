// A game killed in the middle, in a process of its own, for the test of interrupted games:
//   history_killed_game PATH
// deals a board of 初級 recording into PATH, picks two blocks that are no partners, prints
// the board number once the record's thread has written the rows, and is killed with
// SIGKILL, as a game is by a crash or a lost session.
#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "core/board/types.h"
#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "play/session/game_recorder.h"
#include "play/session/game_session.h"
#include "tests/history/mistaken_pick.h"

int main(int argc, char** argv) {
    if (argc < 2)
        return 100;
    QCoreApplication app(argc, argv);
    StdRandomSource random(20261225);
    MonotonicTimeOfDay clock;
    GameSession session(random, clock, QString::fromLocal8Bit(argv[1]));
    session.ChooseLevel(2);
    session.NewGame();
    const Int16 other = NoPartnerOfTheCorner(session.board());
    if (other < 0)
        return 101;
    session.PressBlock(BlockIndex(0, 0));
    session.PressBlock(other);
    if (!session.Recorder().Record().WaitUntilWritten(std::chrono::seconds(10)))
        return 103;
    std::printf("board %d\n", static_cast<int>(session.BoardNumber()));
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 102;
}
