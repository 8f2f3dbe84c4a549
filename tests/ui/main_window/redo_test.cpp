// Redo on the real main window: offered once a move is taken back, forgotten by a new
// move, a deal or a restart, and no bar to the ranking.
#include <functional>

#include "tests/ui/main_window/keyboard_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using RedoTest = KeyboardTest;

// Three pairs side by side in columns 0 and 1.
const std::vector<std::vector<Int16>> kThreePairs = {{1, 2, 3}, {-1, -2, -3}};

TEST_F(RedoTest, OfferedOnceAMoveIsTakenBackAndForgottenByAMoveADealOrARestart) {
    struct Case {
        const char* what;
        std::function<void(RedoTest&)> forget;
    };
    const Case cases[] = {
        {"a new move", [](RedoTest& t) { t.PressPair(0, 15); }},
        {"a deal", [](RedoTest& t) { t.Choose("startMenu", QStringLiteral("newGame")); }},
        {"another level", [](RedoTest& t) { t.Choose("levelMenu", QStringLiteral("level_0")); }},
        {"a restart", [](RedoTest& t) { t.Choose("startMenu", QStringLiteral("restart")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        LayBoard(7, kThreePairs);
        EXPECT_FALSE(Offered("helpMenu", "redo"));
        PressPair(0, 15);
        PressPair(0, 15);
        EXPECT_FALSE(Offered("helpMenu", "redo"));
        Choose("helpMenu", QStringLiteral("undo"));
        EXPECT_TRUE(Offered("helpMenu", "redo"));
        // A pick withdrawn is no move.
        PressPair(0, 1);
        EXPECT_TRUE(Offered("helpMenu", "redo"));
        c.forget(*this);
        EXPECT_FALSE(Offered("helpMenu", "redo"));
    }
}

// Only Search takes a game out of the ranking: one undone and redone still counts.
TEST_F(RedoTest, AGameWithUndoAndRedoIsStillRanked) {
    time.now = 2000;
    LayBoard(7, {{1, 2}, {-1, -2}});
    PressPair(0, 15);
    Choose("helpMenu", QStringLiteral("undo"));
    Choose("helpMenu", QStringLiteral("redo"));
    ASSERT_EQ(mainWindow->board().moveCounter, 2);
    time.now = 2075;
    mainWindow->Tick();
    ModalAnswerer answerer;
    PressPair(0, 15);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(Session().Unranked(), std::nullopt);
    EXPECT_EQ(mainWindow->Results().PersonalBests()[0][0], 75);
}

// A redo leaves a player who is on the wall with the keys there, as a move from the keys
// does; after the mouse the focus goes to the start button, as after a press.
TEST_F(RedoTest, ARedoFromTheKeysKeepsTheFocusOnTheWall) {
    LayBoard(7, kThreePairs);
    PressPair(0, 15);
    Choose("helpMenu", QStringLiteral("undo"));
    Activate();
    TabTo(2);
    Key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(mainWindow->board().moveCounter, 2);
    EXPECT_EQ(Focus(), Block(1));  // the block that fell into the cell
    EXPECT_TRUE(Block(1)->ShowsFocusFrame());

    Choose("helpMenu", QStringLiteral("undo"));
    PressPair(2, 2);  // withdrawn, and the mouse's focus on the block, without a frame
    Choose("helpMenu", QStringLiteral("redo"));
    EXPECT_EQ(mainWindow->board().moveCounter, 2);
    EXPECT_EQ(Focus(), Button("startButton"));
}

}  // namespace
