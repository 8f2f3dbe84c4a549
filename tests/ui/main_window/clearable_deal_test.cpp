// The choice 「解ける盤面だけ」 of the level menu: where it stands, that it deals only boards
// the solver proves clearable while the plain deal stays draw for draw as it was, and that
// it is remembered in the settings given to the window.
#include <QSettings>

#include "generator/deal/deal_board.h"
#include "generator/deal/deal_clearable_board.h"
#include "generator/deal/numbered_deal.h"
#include "generator/solver/solve_board.h"
#include "tests/ui/main_window/main_window_fixture.h"

namespace {

using ClearableDealTest = MainWindowTest;

bool Dealt(const Board& board) {
    return board.tagGrid[4][0] == EMPTY;
}

// The board that the same seed gives through the deal alone: the number its first draw
// picks, dealt from that number's own source.
Board DealFromSeed(std::uint64_t seed, Int16 level, Int16 form, bool clearableOnly) {
    TestGameWith<StdRandomSource> g(seed);
    g.choices = {level, form, clearableOnly};
    g.board.rows = static_cast<Int16>(4 * level - 1);
    DealNumberedBoard(g.game, DrawBoardNumber(g.random), g.choices);
    return g.board;
}

// Its place in the menu is checked with the other items'.
TEST_F(ClearableDealTest, TheItemIsACheckItemThatStartsOff) {
    QAction* item = Action(QStringLiteral("clearableOnly"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
}

TEST_F(ClearableDealTest, EachWayToANewGameDealsTheBoardOfItsChoice) {
    struct Case {
        const char* name;
        bool clearableOnly;
        void (*start)(MainWindowTest&);
        Int16 level;
        Int16 form;
    };
    const Case cases[] = {
        {"start button, plain", false,
         [](MainWindowTest& t) { QTest::mouseClick(t.Button("startButton"), Qt::LeftButton); }, 2,
         0},
        {"start button, clearable", true,
         [](MainWindowTest& t) { QTest::mouseClick(t.Button("startButton"), Qt::LeftButton); }, 2,
         0},
        {"start item, clearable", true,
         [](MainWindowTest& t) { t.Choose("startMenu", QStringLiteral("newGame")); }, 2, 0},
        {"level, plain", false,
         [](MainWindowTest& t) { t.Choose("levelMenu", QStringLiteral("level_3")); }, 4, 0},
        {"level, clearable", true,
         [](MainWindowTest& t) { t.Choose("levelMenu", QStringLiteral("level_3")); }, 4, 0},
        {"form, clearable", true,
         [](MainWindowTest& t) { t.Choose("formMenu", QStringLiteral("form_1")); }, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        random = StdRandomSource(20240601);
        Renew();
        if (c.clearableOnly)
            Choose("levelMenu", QStringLiteral("clearableOnly"));
        EXPECT_FALSE(Dealt(mainWindow->board())) << "choosing it deals nothing";
        c.start(*this);
        const Board& board = mainWindow->board();
        const Board want = DealFromSeed(20240601, c.level, c.form, c.clearableOnly);
        EXPECT_EQ(board.tagGrid, want.tagGrid);
        EXPECT_EQ(board.textGrid, want.textGrid);
        if (c.clearableOnly) {
            EXPECT_EQ(SolveBoard(board.tagGrid, board.rows).answer, Solvability::kClearable);
        }
    }
}

TEST_F(ClearableDealTest, TheChoiceIsRememberedInTheSettingsGiven) {
    const QString path = scratch.filePath("moji.ini");
    auto open = [&](QSettings& settings) {
        return std::make_unique<MainWindow>(random, time, scratch.filePath("moji.rnk"), nullptr,
                                            &settings);
    };
    {
        QSettings settings(path, QSettings::IniFormat);
        auto window = open(settings);
        QAction* item = window->findChild<QAction*>(QStringLiteral("clearableOnly"));
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(item->isChecked());
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        auto window = open(settings);
        QAction* item = window->findChild<QAction*>(QStringLiteral("clearableOnly"));
        EXPECT_TRUE(item->isChecked());
        item->trigger();
    }
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_FALSE(open(settings)->findChild<QAction*>(QStringLiteral("clearableOnly"))->isChecked());
}

}  // namespace
