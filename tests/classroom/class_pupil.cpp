// A pupil's run of the game in a process of its own, for the tests of a class folder shared
// by several users:
//   classroom_pupil HISTORY CLASS_FOLDER GAMES
// plays GAMES games of 初級 recorded into HISTORY, each with a mistake, copied into the
// pupil's file in CLASS_FOLDER, waits for the copy, and prints how far it got and how many
// times the pupil was told of a file that is not theirs.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "classroom/pupil/class_copier.h"
#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "play/session/game_recorder.h"
#include "play/session/game_session.h"
#include "tests/history/mistaken_pick.h"

int main(int argc, char** argv) {
    if (argc < 4)
        return 100;
    QCoreApplication app(argc, argv);
    StdRandomSource random(20261225);
    MonotonicTimeOfDay clock;
    int told = 0;
    int reach = 0;
    {
        GameSession session(random, clock, QString::fromLocal8Bit(argv[1]));
        QObject::connect(&session, &GameSession::ClassFileRefused, [&told] { ++told; });
        session.SetClassFolder(QString::fromLocal8Bit(argv[2]));
        session.ChooseLevel(2);
        for (int game = 0; game < std::atoi(argv[3]); ++game) {
            session.NewGame();
            const Int16 other = NoPartnerOfTheCorner(session.board());
            if (other < 0)
                return 101;
            session.PressBlock(BlockIndex(0, 0));
            session.PressBlock(other);
        }
        session.NewGame();  // the last game ends; the new board, untouched, is no game
        ClassCopier* copy = session.Recorder().ClassCopy();
        if (copy == nullptr || !copy->WaitUntilIdle(20000))
            return 102;
        QCoreApplication::processEvents();
        reach = static_cast<int>(copy->Reach());
    }
    std::printf("reach %d told %d\n", reach, told);
    return 0;
}
