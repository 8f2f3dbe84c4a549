// Presses on the block buttons: any mouse button picks, on the press itself, no button is
// left looking pressed by a message box opened from inside a press, and no pick outlives a
// deal.
#include <QTimer>
#include <functional>

#include "core/algebra/number_text.h"
#include "tests/support/clearing_moves.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using BlockPressTest = MainWindowTest;

TEST_F(BlockPressTest, EachMouseButtonPicksOnThePress) {
    LayBoard(7, {{1, -1}, {2, -2}, {3, -3}, {4, -4}});
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        QTest::mousePress(Block(16), button);
        EXPECT_EQ(mainWindow->board().pickCount, 1);
        EXPECT_EQ(mainWindow->board().firstIndex, 16);
        EXPECT_TRUE(Block(16)->font().italic());
        EXPECT_FALSE(Block(16)->isDown());
        QTest::mouseRelease(Block(16), button);
        // The second press on the same block withdraws the pick.
        QTest::mousePress(Block(16), button);
        QTest::mouseRelease(Block(16), button);
        EXPECT_EQ(mainWindow->board().pickCount, 0);
        EXPECT_FALSE(Block(16)->font().italic());
    }
}

TEST_F(BlockPressTest, AQuickSecondPressOnTheSameBlockIsAPressToo) {
    LayBoard(7, {{1, -1}, {2, -2}, {3, -3}, {4, -4}});
    // A window system delivers a fast second press as a double click: press, release,
    // double click, release.
    QTest::mouseClick(Block(16), Qt::LeftButton);
    QTest::mouseDClick(Block(16), Qt::LeftButton);
    EXPECT_EQ(mainWindow->board().pickCount, 0);
    EXPECT_FALSE(Block(16)->font().italic());
    EXPECT_FALSE(Block(16)->isHidden());
}

TEST_F(BlockPressTest, APairTakenWithTheRightButtonVanishesAndFocusReturnsToStart) {
    LayBoard(7, {{1, -1}, {2, -2}, {3, -3}, {4, -4}});
    QApplication::setActiveWindow(mainWindow.get());
    Press(0, Qt::RightButton);
    Press(1, Qt::MiddleButton);
    EXPECT_EQ(mainWindow->board().moveCounter, 2);
    // Column 0 is gone and the others closed up from the right.
    EXPECT_EQ(Block(0)->text(), QStringLiteral("e10"));
    EXPECT_TRUE(Block(45)->isHidden());
    EXPECT_TRUE(Block(46)->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), Button("startButton"));
}

TEST_F(BlockPressTest, RepaintFollowsFallingBlocksWithTheirCaptionAndBold) {
    // Taking 1 / -1 in column 0 drops the answer block of row 2 to row 0.
    LayBoard(7, {{1, -1, -2}, {2, 3}, {-3}, {}});
    PressPair(0, 1);
    EXPECT_FALSE(Block(0)->isHidden());
    EXPECT_EQ(Block(0)->text(), QStringLiteral("a02"));
    EXPECT_TRUE(Block(0)->font().bold());
    EXPECT_TRUE(Block(1)->isHidden());
    EXPECT_TRUE(Block(2)->isHidden());
    EXPECT_EQ(Block(15)->text(), QStringLiteral("e10"));
    EXPECT_FALSE(Block(15)->font().bold());
}

TEST_F(BlockPressTest, NoButtonLooksPressedWhileOrAfterTheStuckMessageIsOpen) {
    LayBoard(7, kStuckAfterOneMove);
    ModalAnswerer answerer;
    std::vector<int> downWhileOpen;
    answerer.whileOpen = [&](QWidget&) {
        for (int k = 0; k < 60; ++k)
            if (Block(k)->isDown())
                downWhileOpen.push_back(k);
    };
    Press(kStuckMoveFirst);
    // The second press only, as the player's finger is still down when the box opens.
    QTest::mousePress(Block(kStuckMoveSecond), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    ASSERT_FALSE(Block(kStuckMoveSecond)->isHidden());  // a fallen block stands there now
    EXPECT_THAT(downWhileOpen, ::testing::IsEmpty());
    for (int k = 0; k < 60; ++k)
        EXPECT_FALSE(Block(k)->isDown()) << k;
}

// A new board under an old pick: its block must not stay italic, and the next two presses
// must take a pair of the new board.
TEST_F(BlockPressTest, APickAndASearchLeftBeforeADealAreGoneAndTheNextTwoPressesTakeAPair) {
    struct Deal {
        const char* what;
        std::function<void()> run;
    };
    const Deal deals[] = {
        {"start button", [this] { QTest::mouseClick(Button("startButton"), Qt::LeftButton); }},
        {"another level", [this] { Choose("levelMenu", QStringLiteral("level_2")); }},
        {"another form", [this] { Choose("formMenu", QStringLiteral("form_3")); }},
    };
    for (const Deal& deal : deals) {
        SCOPED_TRACE(deal.what);
        Renew();
        QTest::mouseClick(Button("startButton"), Qt::LeftButton);
        auto pair = PlayablePair(mainWindow->board());
        ASSERT_TRUE(pair.has_value());
        PressPair(pair->first, pair->second);
        QTest::mouseClick(Button("formButton"), Qt::LeftButton);  // Search
        ASSERT_EQ(Session().Unranked(), UnrankedReason::Hint);
        Press(0);
        ASSERT_TRUE(Block(0)->font().italic());

        deal.run();
        for (int k = 0; k < kBlockCount; ++k) {
            EXPECT_FALSE(Block(k)->font().italic()) << k;
            EXPECT_FALSE(Block(k)->font().underline()) << k;
        }
        pair = PlayablePair(mainWindow->board());
        ASSERT_TRUE(pair.has_value());
        PressPair(pair->first, pair->second);
        EXPECT_EQ(mainWindow->board().moveCounter, 2);
        EXPECT_EQ(mainWindow->board().pickCount, 0);
        for (int k = 0; k < kBlockCount; ++k)
            EXPECT_FALSE(Block(k)->font().italic()) << k;
    }
}

// The wall shows the blocks' numbers before the first deal; there is no game to play on it,
// so no press picks, pairs or offers anything.
TEST_F(BlockPressTest, BeforeTheFirstDealAPressDoesNothing) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        Press(0, button);
        Press(3, button);  // one column, three rows apart: tags 0 + 0 would pair
    }
    EXPECT_EQ(mainWindow->board().moveCounter, 1);
    EXPECT_EQ(mainWindow->board().pickCount, 0);
    for (int k = 0; k < kBlockCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(Block(k)->isHidden());
        EXPECT_FALSE(Block(k)->font().bold());
        EXPECT_FALSE(Block(k)->font().italic());
        EXPECT_EQ(Block(k)->text(), QString::fromStdU16String(NumberText(static_cast<Int16>(k))));
    }
    EXPECT_FALSE(Offered("helpMenu", "undo"));
    EXPECT_FALSE(Offered("helpMenu", "hint"));
}

}  // namespace
