// Playing from the keyboard: Space and Enter press the focused block, arrows walk the wall,
// a move made from the keys leaves the focus on the wall, and the focus frame shows only
// for the keyboard.
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>

#include "tests/ui/main_window/keyboard_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using KeyboardPlayTest = KeyboardTest;

// Column 1 holds the pair 2 / -2; taking it empties the column, and the columns on its
// right close up into it.
const std::vector<std::vector<Int16>> kFourPairs = {{1, -1}, {2, -2}, {3, -3}, {4, -4}};

TEST_F(KeyboardPlayTest, SpaceAndEnterPressTheFocusedBlockAsTheMouseDoes) {
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        Renew();
        LayBoard(7, kFourPairs);
        TabTo(15);
        Key(key);
        EXPECT_EQ(mainWindow->board().pickCount, 1);
        EXPECT_EQ(mainWindow->board().firstIndex, 15);
        EXPECT_TRUE(Block(15)->font().italic());
        EXPECT_FALSE(Block(15)->isDown());
        Key(Qt::Key_Up);
        Key(key);
        EXPECT_EQ(mainWindow->board().moveCounter, 2);
        EXPECT_FALSE(Block(15)->font().italic());
        // Column 1 is gone and the others closed up from the right.
        EXPECT_EQ(Block(15)->text(), QStringLiteral("e20"));
        EXPECT_TRUE(Block(45)->isHidden());
        EXPECT_FALSE(Block(16)->isDown());
    }
}

TEST_F(KeyboardPlayTest, AKeyHeldDownPicksOnce) {
    LayBoard(7, kFourPairs);
    TabTo(16);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(Block(16), &first);
    QApplication::sendEvent(Block(16), &repeat);
    QApplication::sendEvent(Block(16), &repeat);
    EXPECT_EQ(mainWindow->board().pickCount, 1);
    EXPECT_TRUE(Block(16)->font().italic());
}

TEST_F(KeyboardPlayTest, ArrowsWalkTheBlocksOnShowAndStopAtTheEdge) {
    // Column 1 is one block high: Right from row 1 of column 0 passes over its gap.
    LayBoard(7, {{1, -1, 2}, {-2}, {3, -3}, {}});
    TabTo(1);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), Block(31));
    Key(Qt::Key_Right);  // column 3 is empty: the edge
    EXPECT_EQ(Focus(), Block(31));
    Key(Qt::Key_Down);
    EXPECT_EQ(Focus(), Block(30));
    Key(Qt::Key_Left);
    EXPECT_EQ(Focus(), Block(15));
    Key(Qt::Key_Up);  // nothing above in column 1
    EXPECT_EQ(Focus(), Block(15));
    EXPECT_EQ(mainWindow->board().pickCount, 0);
}

struct FocusCase {
    const char* what;
    std::vector<std::vector<Int16>> columns;
    int first, second;
    int focused;  // block expected to hold the focus after the move
};

TEST_F(KeyboardPlayTest, AfterAKeyboardMoveTheFocusStaysOnTheWall) {
    const FocusCase cases[] = {
        {"on the block fallen into the cell pressed", {{1, 2, -1, -2}, {3}, {-3}}, 2, 0, 0},
        {"on the new top of the column when nothing fell", {{3, 1, -1}, {-3}}, 1, 2, 0},
        {"on the column closed up into the cell", kFourPairs, 15, 16, 16},
        {"on the nearest block when the column is gone", {{1, -1}, {2, -2}}, 15, 16, 1},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        LayBoard(7, c.columns);
        TabTo(c.first);
        Key(Qt::Key_Space);
        Block(c.second)->FocusFromKeyboard();
        Key(Qt::Key_Space);
        ASSERT_EQ(mainWindow->board().moveCounter, 2);
        EXPECT_EQ(Focus(), Block(c.focused));
        EXPECT_TRUE(Block(c.focused)->ShowsFocusFrame());
    }
}

TEST_F(KeyboardPlayTest, TheDeviceOfTheSecondPressDecidesWhereTheFocusGoes) {
    LayBoard(7, kFourPairs);
    TabTo(0);
    Key(Qt::Key_Space);
    Press(1);  // a mouse move
    EXPECT_EQ(Focus(), Button("startButton"));

    Press(0);
    TabTo(1);
    Key(Qt::Key_Space);  // a keyboard move
    EXPECT_EQ(Focus(), Block(1));
}

TEST_F(KeyboardPlayTest, AStuckBoardIsAnnouncedAndTheFocusComesBackToTheWall) {
    LayBoard(7, kStuckAfterOneMove);
    ModalAnswerer answerer;
    answerer.answerWithKeys = true;
    TabTo(kStuckMoveFirst);
    Key(Qt::Key_Space);
    Block(kStuckMoveSecond)->FocusFromKeyboard();
    Key(Qt::Key_Return);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("もうできません"));
    EXPECT_FALSE(mainWindow->findChild<QTimer*>(QStringLiteral("clockTimer"))->isActive());
    // A fallen block stands there; it has the focus once the window is active again.
    EXPECT_EQ(mainWindow->focusWidget(), Block(kStuckMoveSecond));
    for (int k = 0; k < 60; ++k)
        EXPECT_FALSE(Block(k)->isDown()) << k;
}

// The numbered blocks before the first deal are no game: the keys walk them, but a press
// picks nothing, as the mouse's does not.
TEST_F(KeyboardPlayTest, BeforeTheFirstDealKeysPressNothing) {
    TabTo(0);
    Key(Qt::Key_Space);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Up);
    ASSERT_EQ(Focus(), Block(3));
    Key(Qt::Key_Space);
    EXPECT_EQ(mainWindow->board().moveCounter, 1);
    EXPECT_EQ(mainWindow->board().pickCount, 0);
    EXPECT_FALSE(Block(0)->font().italic());
    EXPECT_EQ(Block(3)->text(), QStringLiteral(" 3"));
    EXPECT_EQ(Focus(), Block(3));
}

// Pixels of a strong yellow in the block's picture: the bright ring of the focus frame;
// nothing else on a block, its face, edge or text, comes near it.
int FramePixels(BlockButton* block) {
    const QImage image = block->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() > 150 && c.blue() < 80;
        }
    }
    return count;
}

TEST_F(KeyboardPlayTest, TheFocusFrameShowsForTheKeyboardOnlyInBothLooks) {
    // Block 0 is an expression (plain), block 1 an answer (bold).
    LayBoard(7, kFourPairs);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(FramePixels(Block(k)), 0);
        TabTo(k);
        EXPECT_TRUE(Block(k)->ShowsFocusFrame());
        // A ring all round the 146 x 32 block.
        EXPECT_GT(FramePixels(Block(k)), 2 * (146 + 32));

        // The mouse takes the focus as it does today: no frame for a mouse player.
        Press(k);
        Press(k);  // the pick withdrawn again
        EXPECT_EQ(Focus(), Block(k));
        EXPECT_FALSE(Block(k)->ShowsFocusFrame());
        EXPECT_EQ(FramePixels(Block(k)), 0);

        Key(Qt::Key_Space);  // a key on the block brings the frame back
        EXPECT_TRUE(Block(k)->ShowsFocusFrame());
        Key(Qt::Key_Space);
    }
}

// However the focus came to a block that a deal of fewer rows hides, it goes to the start
// button: along the tab order it would pass every hidden block of the last column and land
// on 終了, where the next Space ends the program.
TEST_F(KeyboardPlayTest, AFocusedBlockHiddenByADealGivesTheFocusToTheStartButton) {
    // The menu's popup takes the activation for a moment; the keys go to the main window
    // again once it is back.
    auto choose = [this](const char* menu, const char* item) {
        Choose(menu, QLatin1String(item));
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(mainWindow.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
        QCoreApplication::processEvents();
    };
    enum class Way { Tab, Mouse, ArrowsToTheLastColumn };
    for (Way way : {Way::Tab, Way::Mouse, Way::ArrowsToTheLastColumn}) {
        SCOPED_TRACE(static_cast<int>(way));
        Renew();
        int focused = 5;  // column 0, row 5
        if (way == Way::ArrowsToTheLastColumn) {
            choose("levelMenu", "level_3");  // 上級: 15 rows
            TabTo(5);
            for (int step = 0; step < 3; ++step)
                Key(Qt::Key_Right);
            focused = 50;  // column 3, row 5
        } else {
            choose("startMenu", "newGame");  // a board of 7 rows
            if (way == Way::Tab) {
                TabTo(5);
            } else {
                Press(5);
                Press(5);
            }
        }
        ASSERT_EQ(Focus(), Block(focused));
        choose("levelMenu", "level_0");  // 練習: 3 rows, row 5 is hidden
        ASSERT_TRUE(Block(focused)->isHidden());
        EXPECT_EQ(Focus(), Button("startButton"));
        QSignalSpy started(Button("startButton"), &QPushButton::clicked);
        Key(Qt::Key_Space);
        EXPECT_EQ(started.count(), 1) << "Space deals";
        EXPECT_EQ(exits, 0);
    }
}

}  // namespace
