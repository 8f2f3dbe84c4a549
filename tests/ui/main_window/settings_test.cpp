// Level and expression form: a change deals at once, choosing what is already in force
// deals nothing, and the check marks and the start button follow.
#include <QTimer>

#include "tests/support/clearing_moves.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/main_window/numbered_board.h"

namespace {

using SettingsTest = Form1Test;

bool Dealt(const Board& board) {
    return board.tagGrid[4][0] == EMPTY;
}

int VisibleBlocks(Form1Test& t) {
    int n = 0;
    for (int k = 0; k < 60; ++k)
        n += t.Block(k)->isHidden() ? 0 : 1;
    return n;
}

std::vector<bool> Marks(Form1Test& t, const char* prefix, int count) {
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
    const Case cases[] = {
        {0, true, QStringLiteral("スタート：練習"), 3},
        {1, false, QStringLiteral("スタート：初級"), 7},
        {2, true, QStringLiteral("スタート：中級"), 11},
        {3, true, QStringLiteral("スタート：上級"), 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Renew();
        Choose("m2", QStringLiteral("kyu_%1").arg(c.item));
        EXPECT_EQ(Dealt(form->board()), c.deals);
        EXPECT_EQ(form->board().rows, c.rows);
        EXPECT_EQ(module1.level, c.item + 1);
        EXPECT_EQ(Button("Command1")->text(), c.caption);
        std::vector<bool> want(4, false);
        want[static_cast<std::size_t>(c.item)] = true;
        EXPECT_EQ(Marks(*this, "kyu", 4), want);
        EXPECT_EQ(VisibleBlocks(*this), c.deals ? 4 * c.rows : 60);
        EXPECT_EQ(Button("Command3")->text(),
                  c.deals ? QStringLiteral("-3x+2x") : QStringLiteral("式の形"));
    }
}

TEST_F(SettingsTest, ChoosingTheLevelInForceLeavesTheGameAndClockAlone) {
    Choose("m2", QStringLiteral("kyu_2"));
    const TagGrid dealt = form->board().tagGrid;
    PressPair(0, 0);  // a withdrawn pick, to see that nothing resets it either
    Press(5);
    Choose("m2", QStringLiteral("kyu_2"));
    EXPECT_EQ(form->board().tagGrid, dealt);
    EXPECT_EQ(form->board().pickCount, 1);
    EXPECT_TRUE(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    EXPECT_EQ(Marks(*this, "kyu", 4), (std::vector<bool>{false, false, true, false}));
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
        Choose("m4", QStringLiteral("en_%1").arg(c.item));
        EXPECT_EQ(Dealt(form->board()), c.deals);
        EXPECT_EQ(module1.expressionForm, c.item);
        EXPECT_EQ(Button("Command3")->text(), c.buttonCaption);
        std::vector<bool> want(5, false);
        want[static_cast<std::size_t>(c.item)] = true;
        EXPECT_EQ(Marks(*this, "en", 5), want);
        EXPECT_EQ(Button("Command1")->text(), QStringLiteral("スタート：初級"));
    }
}

TEST_F(SettingsTest, ChoosingTheFormInForceDealsNothingAndLeavesTheButtonCaption) {
    Choose("m4", QStringLiteral("en_3"));
    const TagGrid dealt = form->board().tagGrid;
    PressPair(0, 0);
    Choose("m4", QStringLiteral("en_3"));
    EXPECT_EQ(form->board().tagGrid, dealt);
    EXPECT_EQ(Marks(*this, "en", 5), (std::vector<bool>{false, false, false, true, false}));
    // The form changes, the caption of the form button with the deal only.
    Choose("m4", QStringLiteral("en_4"));
    EXPECT_EQ(Button("Command3")->text(), QStringLiteral("すべて"));
}

// Each deals a new board at 練習, in place of one with a move taken.
TEST_F(SettingsTest, StartButtonAndStartItemDealAtTheLevelInForce) {
    Choose("m2", QStringLiteral("kyu_0"));
    for (const char* way : {"Command1", "m1a"}) {
        SCOPED_TRACE(way);
        const auto pair = PlayablePair(form->board());
        ASSERT_TRUE(pair.has_value());
        PressPair(pair->first, pair->second);
        ASSERT_EQ(form->board().moveCounter, 2);
        const Int32 before = module1.boardNumber;
        if (QLatin1String(way) == QLatin1String("Command1"))
            QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        else
            Choose("m1", QStringLiteral("m1a"));
        EXPECT_NE(module1.boardNumber, before);
        EXPECT_EQ(form->board().tagGrid, NumberedBoard(module1.boardNumber, 1, 0).tagGrid);
        EXPECT_EQ(form->board().moveCounter, 1);
        EXPECT_EQ(form->board().rows, 3);
        EXPECT_EQ(VisibleBlocks(*this), 12);
    }
}

}  // namespace
