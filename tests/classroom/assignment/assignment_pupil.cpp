// A pupil's game watching the teacher's assignment, in a process of its own, for the tests
// of a class folder shared by several users:
//   classroom_assignment_pupil HISTORY CLASS_FOLDER WAIT_MS MEMBER_UID...
// watches CLASS_FOLDER's assignment as the game does (the MEMBER_UIDs being the class
// folder's group: the test users have no accounts). When one is offered within WAIT_MS it
// prints "offered ID at MS" (the clock's milliseconds since the epoch), deals it, prints the
// board ("board TEXTS") and clears it, recorded into HISTORY and published into the class
// folder ("cleared ID", "published"); then it waits WAIT_MS for the offer to go and prints
// "gone at MS". Nothing offered: "none"; never gone: "still offered".
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "play/classroom/assignment_watch.h"
#include "play/session/game_recorder.h"
#include "play/session/game_session.h"
#include "tests/support/clearing_moves.h"

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Runs the events until `done` or `ms` have passed.
bool RunUntil(const std::function<bool()>& done, qint64 ms) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

QString BoardText(const Board& board) {
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < board.rows; ++r)
            cells << QString::fromStdU16String(board.textGrid[c][r]);
    return cells.join(QLatin1Char('|'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 100;
    QCoreApplication app(argc, argv);
    const QString history = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const qint64 wait = std::atoll(argv[3]);
    QSet<uid_t> members;
    for (int i = 4; i < argc; ++i)
        members.insert(static_cast<uid_t>(std::atol(argv[i])));
    StdRandomSource random(SeedFromClock());
    MonotonicTimeOfDay clock;
    GameSession session(random, clock, history);
    // The game's end is answered as the window answers it, with no ranking place.
    QObject::connect(&session, &GameSession::ClearedMessageWanted, &session,
                     [&session] { session.ResultsClosed(false); });
    QObject::connect(&session, &GameSession::StuckMessageWanted, &session,
                     [&session] { session.StuckMessageClosed(); });
    session.SetClassFolder(folder);
    AssignmentWatch watch;
    watch.SetMember([&members](uid_t user, gid_t) { return members.contains(user); });
    watch.Watch(folder);
    if (!RunUntil([&] { return watch.Offered().has_value(); }, wait)) {
        Say(QStringLiteral("none"));
        return 0;
    }
    const Assignment offered = *watch.Offered();
    Say(QStringLiteral("offered %1 at %2")
            .arg(offered.id)
            .arg(QDateTime::currentMSecsSinceEpoch()));
    session.DealAssignment(offered);
    Say(QStringLiteral("board ") + BoardText(session.board()));
    const std::optional<Moves> moves = ClearingMoves(session.board(), 200000);
    if (!moves)
        return 101;
    for (const auto& [first, second] : *moves) {
        session.PressBlock(first);
        session.PressBlock(second);
    }
    Say(QStringLiteral("cleared %1").arg(session.AssignmentId()));
    if (!session.Recorder().WaitUntilPublished(std::chrono::seconds(60)))
        return 102;
    Say(QStringLiteral("published"));
    if (!RunUntil([&] { return !watch.Offered().has_value(); }, wait)) {
        Say(QStringLiteral("still offered"));
        return 0;
    }
    Say(QStringLiteral("gone at %1").arg(QDateTime::currentMSecsSinceEpoch()));
    return 0;
}
