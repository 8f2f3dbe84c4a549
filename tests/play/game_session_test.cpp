// The session on its own: the end of a game announced once the move is over and told to
// the record after the window has shown it, the offers it tells of, the pause, the clock's
// caption, and a game kept out of the ranking for its explanations.
#include "play/session/game_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/board/show_board.h"
#include "tests/play/session_watch.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Notes the end of a game among the watched calls, so that its place shows.
class EndNotes : public GameObserver {
  public:
    explicit EndNotes(std::vector<std::string>& calls) : calls_(calls) {}
    void PickWithdrawn(const Board&, Int16, Int16, PickRefusal) override {}
    void MoveTaken(const Board&) override {}
    void MoveUndone(const Board&) override {}
    void BoardRestarted(const Board&) override {}
    void GameEnded(const Board&, GameEnd end) override {
        calls_.push_back(end == GameEnd::Cleared ? "@Ended cleared" : "@Ended stuck");
    }

  private:
    std::vector<std::string>& calls_;
};

// Taking 5 / -5 at the bottom of columns 0 and 1 leaves four groups whose partners stand
// two columns apart.
const std::vector<std::vector<Int16>> kStuckAfterOneMove = {
    {5, 1, -3}, {-5, 2, -4}, {3, -1}, {4, -2}};

// A session with no window, and its watch; a table makes one per case.
struct WatchedSession {
    WatchedSession() { session.AddObserver(ends); }

    // A hand-made board at the level of `rows`, as a deal leaves it, its clock started now.
    Board HandMade(Int16 rows, const std::vector<std::vector<Int16>>& columns) {
        session.ChooseLevel(static_cast<Int16>((rows + 1) / 4));
        Board board = session.board();
        SetUpBoard(board, rows, columns);
        board.startSeconds = static_cast<Int32>(time.now);
        return board;
    }
    // Laid in the session, with the clock running; the watch starts afresh.
    void Lay(const Board& board) {
        session.LayBoard(board);
        watch.calls.clear();
    }
    void Lay(Int16 rows, const std::vector<std::vector<Int16>>& columns) {
        Lay(HandMade(rows, columns));
    }
    void Press(int first, int second) {
        session.PressBlock(static_cast<Int16>(first));
        session.PressBlock(static_cast<Int16>(second));
    }

    StdRandomSource random{7};
    FakeTime time;
    GameSession session{random, time, QString()};
    SessionWatch watch{session};
    EndNotes ends{watch.calls};
};

class SessionTest : public ::testing::Test, public WatchedSession {};

TEST_F(SessionTest, AStuckBoardIsAnnouncedOnceTheMoveIsOverAndToldEndedOnceItsMessageCloses) {
    Lay(7, kStuckAfterOneMove);
    bool clockRanWhileOpen = false;
    watch.whileOpen = [&] {
        EXPECT_EQ(session.board().moveCounter, 2) << "the move is not over";
        EXPECT_EQ(session.board().hintSecond, -1);
        clockRanWhileOpen = session.Offered().pause;
    };
    Press(0, 15);
    EXPECT_THAT(watch.Folded(), ElementsAre("Italic 0 on", "Underline 0 off", "Italic 0 off",
                                            "ShowBoard", "Stuck message", "@Ended stuck", "Focus"));
    EXPECT_TRUE(clockRanWhileOpen);
    EXPECT_FALSE(session.Offered().pause) << "the clock still runs after the message";
    EXPECT_TRUE(session.Offered().undo);
}

// The practice level is never ranked, and opens no results window.
TEST(Session, AClearedGameIsAnnouncedWithItsResultAndToldEndedOnceTheResultsClose) {
    for (Int16 level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        WatchedSession t;
        t.session.ChooseForm(3);
        Board board = t.HandMade(static_cast<Int16>(4 * level - 1), {{1}, {-1}});
        board.elapsedSeconds = 83;
        t.Lay(board);
        std::optional<ClearedGame> resultWhileOpen;
        t.watch.whileOpen = [&] {
            EXPECT_EQ(t.session.board().moveCounter, 1);
            EXPECT_FALSE(t.session.Offered().pause) << "the clock runs on";
            resultWhileOpen = t.watch.cleared;
        };
        t.Press(0, 15);
        const std::string announced = level == 1 ? "Cleared message" : "Cleared message, results";
        EXPECT_THAT(t.watch.Folded(),
                    ElementsAre("Italic 0 on", "Underline 0 off", "Italic 0 off", "ShowBoard",
                                announced, "@Ended cleared", "Focus"));
        ASSERT_TRUE(resultWhileOpen.has_value());
        EXPECT_EQ(resultWhileOpen->seconds, 83);
        EXPECT_EQ(resultWhileOpen->level, level);
        EXPECT_EQ(resultWhileOpen->form, 3);
        EXPECT_EQ(resultWhileOpen->boardNumber, 0) << "laid by hand, never dealt";
        EXPECT_EQ(resultWhileOpen->unranked,
                  level == 1 ? std::optional(UnrankedReason::Practice) : std::nullopt);
    }
}

// The explanations keep a game out of the ranking when they were on at any time of it and
// nothing else already did; the results window then says why.
TEST(Session, AGamePlayedWithTheExplanationsIsNotRanked) {
    using R = UnrankedReason;
    struct Case {
        const char* what;
        bool onAtDeal;
        bool turnedOnDuringPlay;
        bool searched;
        Int16 rows;
        const char* announced;
        std::optional<UnrankedReason> unranked;
    } cases[] = {
        {"never on", false, false, false, 7, "Cleared message, results", std::nullopt},
        {"on from the deal", true, false, false, 7, "Cleared message, results, not ranked",
         R::Explanations},
        {"on for a while", false, true, false, 7, "Cleared message, results, not ranked",
         R::Explanations},
        {"already not ranked for サーチ", true, false, true, 7, "Cleared message, results",
         R::Hint},
        {"practice is never ranked", true, false, false, 3, "Cleared message", R::Practice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WatchedSession t;
        t.session.SetExplainMistakes(c.onAtDeal);
        t.session.DealByNumber(1);
        // Taking 1 / -1 leaves 2 / -2 side by side, the hint pair.
        t.Lay(c.rows, {{1, 2}, {-1, -2}});
        if (c.turnedOnDuringPlay) {
            t.session.SetExplainMistakes(true);
            t.session.SetExplainMistakes(false);
        }
        t.Press(0, 15);
        if (c.searched)
            t.session.Hint();
        t.Press(0, 15);
        const std::vector<std::string> calls = t.watch.Folded();
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.announced), calls.end())
            << "not announced as " << c.announced;
        ASSERT_TRUE(t.watch.cleared.has_value());
        EXPECT_EQ(t.watch.cleared->unranked, c.unranked);
        EXPECT_EQ(t.watch.cleared->boardNumber, 1);
    }
}

// Every change of what is on offer is told, so that a window following the signal shows
// what the session offers at each step.
TEST_F(SessionTest, TheOffersFollowEveryCommand) {
    auto tells = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(watch.offers, session.Offered());
    };
    Offers fresh;
    fresh.review = true;
    EXPECT_EQ(session.Offered(), fresh) << "only 復習 is on offer before the first deal";
    session.DealByNumber(4711);
    tells("dealt");
    EXPECT_TRUE(session.Offered().pause);
    EXPECT_FALSE(session.Offered().undo);
    Lay(7, {{1, -1, 2}, {-2, 3}, {-3}});
    Press(0, 1);
    tells("a move");
    EXPECT_TRUE(session.Offered().undo);
    EXPECT_TRUE(session.Offered().restart);
    EXPECT_TRUE(session.Offered().hint);
    session.Undo();
    tells("undone");
    EXPECT_TRUE(session.Offered().redo);
    session.Pause();
    tells("paused");
    Offers paused;
    paused.pause = true;
    paused.paused = true;
    EXPECT_EQ(session.Offered(), paused);
    session.Resume();
    session.Redo();
    tells("played again");
    EXPECT_FALSE(session.Offered().redo);
}

TEST_F(SessionTest, APauseStopsPressesAndADealEndsIt) {
    session.Pause();
    EXPECT_FALSE(session.Paused()) << "there is no game to pause before the first deal";
    Lay(7, {{1, -1}});
    session.Pause();
    ASSERT_TRUE(session.Paused());
    Press(0, 1);
    session.Hint();
    session.Undo();
    EXPECT_THAT(watch.calls, ElementsAre("Paused"));
    EXPECT_EQ(session.board().moveCounter, 1);
    session.DealByNumber(12);
    EXPECT_FALSE(session.Paused());
    EXPECT_EQ(watch.calls.at(1), "Going on") << "the pause ends before the deal";
}

// A repaint of the whole board tells the window only the blocks whose looks changed.
TEST_F(SessionTest, OnlyWhatChangesOnTheWallIsTold) {
    Lay(3, {{1, -1}, {2}, {-2}, {3, -3}});
    ShowBoardOn(session.board(), session.Window());
    watch.calls.clear();
    ShowBoardOn(session.board(), session.Window());
    EXPECT_THAT(watch.calls, ElementsAre()) << "an unchanged board was told again";
    Press(15, 30);  // 2 / -2 in one row: columns 1 and 2 empty, column 3 closes up
    EXPECT_THAT(watch.calls,
                ElementsAre("Italic 15 on", "Underline 0 off", "Italic 15 off", "Caption 15 c3r0",
                            "Show 16", "Bold 16 on", "Caption 16 c3r1", "Hide 30", "Hide 45",
                            "Hide 46", "Focus"));
}

TEST_F(SessionTest, TheClockCaptionIsToldOnceASecond) {
    std::vector<QString> captions;
    QObject::connect(&session, &GameSession::ClockCaptionChanged, &session,
                     [&](const QString& caption) { captions.push_back(caption); });
    time.now = 100.2;
    session.DealByNumber(7);
    for (double t : {100.3, 100.5, 100.9, 101.0, 101.1, 161.2})
        time.now = t, session.Tick();
    EXPECT_THAT(captions,
                ElementsAre(QStringLiteral("Time: 0:00:00"), QStringLiteral("Time: 0:00:01"),
                            QStringLiteral("Time: 0:01:01")));
}

}  // namespace
