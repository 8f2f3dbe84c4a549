// What the start and help menus offer, worked out each time they open, through a game:
// deal, moves, a stuck board, undo and restart.
#include <functional>

#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using EnabledStatesTest = MainWindowTest;

// Plays a game step by step and compares what the menus offer after each step with what that step
// expects. A test hands RunSteps a list of Steps; each one acts, then the restart, search and undo
// items are read into an Offers and compared. The steps of a list share one window and one board,
// so each starts where the one before it stopped and their order matters.
struct Offers {
    bool restart;
    bool search;
    bool undo;
    bool operator==(const Offers& o) const {
        return restart == o.restart && search == o.search && undo == o.undo;
    }
};

// GoogleTest prints both sides of a failed EXPECT_EQ through this operator; the flags come out as
// 0 or 1.
std::ostream& operator<<(std::ostream& os, const Offers& o) {
    return os << "{restart " << o.restart << ", search " << o.search << ", undo " << o.undo << "}";
}

struct Step {
    const char* what;
    std::function<void()> act;
    Offers offers;
};

void RunSteps(EnabledStatesTest& t, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const Offers seen{t.Offered("startMenu", "restart"), t.Offered("helpMenu", "hint"),
                          t.Offered("helpMenu", "undo")};
        // EXPECT lets the remaining steps run after a mismatch, and the trace above names the step
        // that failed.
        EXPECT_EQ(seen, step.offers);
    }
}

TEST_F(EnabledStatesTest, OffersFollowDealMovesUndoAndRestart) {
    RunSteps(*this, {
                        {"before the first deal", [] {}, {false, false, false}},
                        // The numbered blocks before any deal are no game to play.
                        {"after presses on the numbered blocks",
                         [this] { PressPair(0, 3); },
                         {false, false, false}},
                        // サーチ from the deal on, for a pupil who sees no first pair.
                        {"after a deal",
                         [this] { Choose("startMenu", QStringLiteral("newGame")); },
                         {false, true, false}},
                        {"after a move that leaves pairs",
                         [this] {
                             // Four pairs leave two after the second move, so the search still has
                             // one to offer. Taking 1 / -1 lets 2 / -2 fall into cells 0 and 1,
                             // which is why the same PressPair(0, 1) makes the second move.
                             LayBoard(7, {{1, -1, 2, -2}, {3, -3}, {4, -4}});
                             PressPair(0, 1);
                         },
                         {true, true, true}},
                        {"after a second move", [this] { PressPair(0, 1); }, {true, true, true}},
                        // The board taken back to has a pair: at least the one taken back.
                        {"after an undo",
                         [this] { Choose("helpMenu", QStringLiteral("undo")); },
                         {true, true, true}},
                        {"after undoing every move",
                         [this] { Choose("helpMenu", QStringLiteral("undo")); },
                         {false, true, false}},
                        {"after another move", [this] { PressPair(0, 1); }, {true, true, true}},
                        {"after a restart",
                         [this] { Choose("startMenu", QStringLiteral("restart")); },
                         {false, true, false}},
                    });
    // The offers alone would not show which board came back: restart must restore the dealt tags
    // cell for cell.
    EXPECT_EQ(mainWindow->board().tagGrid, mainWindow->board().dealtTags);
}

TEST_F(EnabledStatesTest, AStuckBoardOffersUndoAndRestartButNoSearch) {
    // Set up before the steps, because the stuck message opens inside the second press and has to
    // be answered before PressPair can return.
    ModalAnswerer answerer;
    RunSteps(*this, {
                        {"after the move that sticks",
                         [this] {
                             LayBoard(7, kStuckAfterOneMove);
                             PressPair(kStuckMoveFirst, kStuckMoveSecond);
                         },
                         {true, false, true}},
                        {"after the undo",
                         [this] { Choose("helpMenu", QStringLiteral("undo")); },
                         {false, true, false}},
                    });
    // One message for both steps: the undo must not announce the stuck board again.
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("もうできません"));
}

}  // namespace
