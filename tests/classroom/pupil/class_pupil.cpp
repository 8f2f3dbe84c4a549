// A pupil's run of the game in a process of its own, for the tests of a class folder shared
// by several users and of games killed while they publish:
//   classroom_pupil HISTORY CLASS_FOLDER GAMES [each]
// plays GAMES games of 初級 recorded into HISTORY, each with a mistake, published into
// CLASS_FOLDER as each ends (with "each", waiting for every game's publish before the next
// game, so that none are put in together), waits for the publishing, and prints how far it
// got and how many times the pupil was told of a file someone else put at their name; what
// the game tells of a record it cannot keep goes to the standard error.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "classroom/pupil/class_publisher.h"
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
    const bool each = argc > 4 && std::strcmp(argv[4], "each") == 0;
    int told = 0;
    int reach = 0;
    {
        GameSession session(random, clock, QString::fromLocal8Bit(argv[1]));
        QObject::connect(&session, &GameSession::ClassNamePlanted, [&told] { ++told; });
        QObject::connect(&session, &GameSession::RecordNotKept, [](const QString& reason) {
            std::fprintf(stderr, "record not kept: %s\n", reason.toLocal8Bit().constData());
        });
        session.SetClassFolder(QString::fromLocal8Bit(argv[2]));
        session.ChooseLevel(2);
        for (int game = 0; game < std::atoi(argv[3]); ++game) {
            session.NewGame();
            const Int16 other = NoPartnerOfTheCorner(session.board());
            if (other < 0)
                return 101;
            session.PressBlock(BlockIndex(0, 0));
            session.PressBlock(other);
            if (each && !session.Recorder().WaitUntilPublished(std::chrono::seconds(60)))
                return 102;
            QCoreApplication::processEvents();  // what the record's thread has told, as in the game
        }
        session.NewGame();  // the last game ends; the new board, untouched, is no game
        if (!session.Recorder().WaitUntilPublished(std::chrono::seconds(60)))
            return 102;
        QCoreApplication::processEvents();
        ClassPublisher* publish = session.Recorder().ClassPublish();
        reach = static_cast<int>(publish->Reach());
    }
    std::printf("reach %d told %d\n", reach, told);
    return 0;
}
