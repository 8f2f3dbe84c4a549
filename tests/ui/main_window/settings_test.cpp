// Level and expression form: a change deals at once, choosing what is already in force
// deals nothing, and the check marks and the start button follow.
#include <QTimer>

#include "tests/support/clearing_moves.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/main_window/numbered_board.h"

namespace {

using SettingsTest = MainWindowTest;

// Blocks are indexed down columns of 15, and a deal fills the first four columns to the level's
// height. Column 4 is therefore empty after a deal, while the board shown before the first deal
// has something there.
bool Dealt(const Board& board) {
    return board.tagGrid[4][0] == EMPTY;
}

// isHidden() tells whether the block itself was hidden, whatever the state of its parents, so the
// count doesn't depend on the window being on screen.
int VisibleBlocks(MainWindowTest& t) {
    int n = 0;
    for (int k = 0; k < 60; ++k)
        n += t.Block(k)->isHidden() ? 0 : 1;
    return n;
}

// Gives the check marks in menu order, from prefix_0 up to count - 1. Comparing the whole list
// also catches an old mark left on beside the new one.
std::vector<bool> Marks(MainWindowTest& t, const char* prefix, int count) {
    std::vector<bool> marks;
    for (int i = 0; i < count; ++i)
        marks.push_back(
            t.Action(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i))->isChecked());
    return marks;
}

TEST_F(SettingsTest, ChoosingALevelBeforeTheFirstDealDealsOnlyWhenItChangesTheLevel) {
    struct Case {
        int item;
        bool deals;
        QString caption;
        Int16 rows;
    };
    // Item 1 is the level in force in a new window, so it alone deals nothing.
    const Case cases[] = {
        {0, true, QStringLiteral("スタート：練習"), 3},
        {1, false, QStringLiteral("スタート：初級"), 7},
        {2, true, QStringLiteral("スタート：中級"), 11},
        {3, true, QStringLiteral("スタート：上級"), 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new window for each case, since the board must not have been dealt before the choice.
        Renew();
        Choose("levelMenu", QStringLiteral("level_%1").arg(c.item));
        EXPECT_EQ(Dealt(mainWindow->board()), c.deals);
        EXPECT_EQ(mainWindow->board().rows, c.rows);
        // Menu items count from 0 and levels from 1: item 2 is level 3, with 11 rows.
        EXPECT_EQ(Session().Choices().level, c.item + 1);
        EXPECT_EQ(Button("startButton")->text(), c.caption);
        std::vector<bool> want(4, false);
        want[static_cast<std::size_t>(c.item)] = true;
        EXPECT_EQ(Marks(*this, "level", 4), want);
        // Item 0 shows 4 * 3 = 12 blocks. Item 3 shows 4 * 15 = 60, as many as before a deal, so
        // there the count proves nothing and Dealt() has to tell the two apart.
        EXPECT_EQ(VisibleBlocks(*this), c.deals ? 4 * c.rows : 60);
        EXPECT_EQ(Button("formButton")->text(),
                  c.deals ? QStringLiteral("-3x+2x") : QStringLiteral("式の形"));
    }
}

TEST_F(SettingsTest, ChoosingTheLevelInForceLeavesTheGameAndClockAlone) {
    Choose("levelMenu", QStringLiteral("level_2"));
    // A copy, so that it keeps the old tags if the board is dealt again.
    const TagGrid dealt = mainWindow->board().tagGrid;
    PressPair(0, 0);  // a withdrawn pick, to see that nothing resets it either
    // Leaves one pick waiting, which a new deal would not keep; the count of 1 below shows that it
    // was left alone.
    Press(5);
    Choose("levelMenu", QStringLiteral("level_2"));
    EXPECT_EQ(mainWindow->board().tagGrid, dealt);
    EXPECT_EQ(mainWindow->board().pickCount, 1);
    EXPECT_TRUE(mainWindow->findChild<QTimer*>(QStringLiteral("clockTimer"))->isActive());
    EXPECT_EQ(Marks(*this, "level", 4), (std::vector<bool>{false, false, true, false}));
}

TEST_F(SettingsTest, ChoosingAnExpressionFormDealsOnlyWhenItChangesTheForm) {
    struct Case {
        int item;
        bool deals;
        QString buttonCaption;
    };
    const Case cases[] = {
        {0, false, QStringLiteral("式の形")}, {1, true, QStringLiteral("5x+7-3x")},
        {2, true, QStringLiteral("2x×3")},    {3, true, QStringLiteral("12x÷3")},
        {4, true, QStringLiteral("すべて")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Renew();
        Choose("formMenu", QStringLiteral("form_%1").arg(c.item));
        EXPECT_EQ(Dealt(mainWindow->board()), c.deals);
        // Unlike levels, forms count from 0, so the item is the form itself. Form 0 is in force at
        // the start and deals nothing.
        EXPECT_EQ(Session().Choices().form, c.item);
        EXPECT_EQ(Button("formButton")->text(), c.buttonCaption);
        std::vector<bool> want(5, false);
        want[static_cast<std::size_t>(c.item)] = true;
        EXPECT_EQ(Marks(*this, "form", 5), want);
        // A change of form must leave the level, and so this caption, as it was.
        EXPECT_EQ(Button("startButton")->text(), QStringLiteral("スタート：初級"));
    }
}

TEST_F(SettingsTest, ChoosingTheFormInForceDealsNothingAndLeavesTheButtonCaption) {
    Choose("formMenu", QStringLiteral("form_3"));
    const TagGrid dealt = mainWindow->board().tagGrid;
    PressPair(0, 0);
    Choose("formMenu", QStringLiteral("form_3"));
    EXPECT_EQ(mainWindow->board().tagGrid, dealt);
    EXPECT_EQ(Marks(*this, "form", 5), (std::vector<bool>{false, false, false, true, false}));
    // The form changes, the caption of the form button with the deal only.
    Choose("formMenu", QStringLiteral("form_4"));
    EXPECT_EQ(Button("formButton")->text(), QStringLiteral("すべて"));
}

// Each deals a new board at 練習, in place of one with a move taken.
TEST_F(SettingsTest, StartButtonAndStartItemDealAtTheLevelInForce) {
    // The level in force at the start is item 1, so this choice deals at once and the first round
    // has a board to play on. The second round plays on the board that the first one dealt.
    Choose("levelMenu", QStringLiteral("level_0"));
    for (const char* way : {"startButton", "newGame"}) {
        SCOPED_TRACE(way);
        const auto pair = PlayablePair(mainWindow->board());
        ASSERT_TRUE(pair.has_value());
        PressPair(pair->first, pair->second);
        // The counter stands at 1 after a deal and at 2 after one pair, so the 1 expected further
        // down shows that the played board was replaced.
        ASSERT_EQ(mainWindow->board().moveCounter, 2);
        const Int32 before = Session().BoardNumber();
        if (QLatin1String(way) == QLatin1String("startButton"))
            QTest::mouseClick(Button("startButton"), Qt::LeftButton);
        else
            Choose("startMenu", QStringLiteral("newGame"));
        EXPECT_NE(Session().BoardNumber(), before);
        // Dealing the same number again at level 1 and form 0, without the window, must give the
        // same tags: the number shown names the board on the wall.
        EXPECT_EQ(mainWindow->board().tagGrid,
                  NumberedBoard(Session().BoardNumber(), 1, 0).tagGrid);
        EXPECT_EQ(mainWindow->board().moveCounter, 1);
        EXPECT_EQ(mainWindow->board().rows, 3);
        EXPECT_EQ(VisibleBlocks(*this), 12);
    }
}

}  // namespace
