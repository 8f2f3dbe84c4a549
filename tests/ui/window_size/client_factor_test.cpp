// The main window as it grows and shrinks: one factor for the whole client area, the board in
// the middle of the green, the focus frame and the marks at the factor, and help and results
// opened at the main window's factor.
#include <QApplication>
#include <QLabel>

#include "tests/ui/main_window/keyboard_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/help/help_label.h"
#include "ui/help/help_window.h"
#include "ui/results/results_window.h"

namespace {

using WindowGrowthTest = MainWindowTest;

// The smallest rectangle around every block on show.
QRect Wall(MainWindowTest& t) {
    QRect wall;
    for (int k = 0; k < 60; ++k)
        wall |= t.Block(k)->geometry();
    return wall;
}

TEST_F(WindowGrowthTest, EveryControlOfTheClientAreaGrowsByTheOneFactor) {
    struct Case {
        double factor;
        QRect block0, block59, start, clock;
        double blockPoints, stripPoints;
    };
    const Case cases[] = {
        {1.0,
         {8, 504, 146, 32},
         {446, 56, 146, 32},
         {8, 8, 129, 33},
         {344, 8, 153, 33},
         15.75,
         14.25},
        {2.0,
         {16, 1008, 292, 64},
         {892, 112, 292, 64},
         {16, 16, 258, 66},
         {688, 16, 306, 66},
         31.5,
         28.5},
        {0.75, {6, 378, 110, 24}, {335, 42, 109, 24}, {6, 6, 97, 25}, {258, 6, 115, 25}, 12, 10.5},
        {3.0,
         {24, 1512, 438, 96},
         {1338, 168, 438, 96},
         {24, 24, 387, 99},
         {1032, 24, 459, 99},
         47.25,
         42.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        SetClientFactor(c.factor);
        EXPECT_EQ(Block(0)->geometry(), c.block0);
        EXPECT_EQ(Block(59)->geometry(), c.block59);
        EXPECT_EQ(Button("startButton")->geometry(), c.start);
        EXPECT_EQ(Button("clockButton")->geometry(), c.clock);
        EXPECT_DOUBLE_EQ(Block(0)->font().pointSizeF(), c.blockPoints);
        EXPECT_DOUBLE_EQ(Block(59)->font().pointSizeF(), c.blockPoints);
        EXPECT_DOUBLE_EQ(Button("startButton")->font().pointSizeF(), c.stripPoints);
        EXPECT_DOUBLE_EQ(Button("exitButton")->font().pointSizeF(), c.stripPoints);
        // The wall still closes up without gaps under the strip.
        EXPECT_EQ(Wall(*this).size(), QSize(c.block59.right() - c.block0.left() + 1,
                                            c.block0.bottom() - c.block59.top() + 1));
        EXPECT_GT(Block(14)->y(), Button("startButton")->geometry().bottom());
    }
}

// The clock keeps counting at the size of the factor, and a later factor is taken from the
// design, not from the size before.
TEST_F(WindowGrowthTest, TheClockAndTheStartButtonKeepTheFactorAsTheyChange) {
    SetClientFactor(2.0);
    time.now = 1000;
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    time.now = 1065;
    mainWindow->Tick();
    EXPECT_EQ(Button("clockButton")->text(), QStringLiteral("Time: 0:01:05"));
    EXPECT_DOUBLE_EQ(Button("clockButton")->font().pointSizeF(), 28.5);
    Choose("levelMenu", QStringLiteral("level_3"));
    EXPECT_EQ(Button("startButton")->text(), QStringLiteral("スタート：上級"));
    EXPECT_DOUBLE_EQ(Button("startButton")->font().pointSizeF(), 28.5);
    SetClientFactor(1.5);
    SetClientFactor(1.0);
    EXPECT_DOUBLE_EQ(Button("clockButton")->font().pointSizeF(), 14.25);
    EXPECT_DOUBLE_EQ(Block(0)->font().pointSizeF(), 15.75);
    EXPECT_EQ(Block(0)->geometry(), QRect(8, 504, 146, 32));
}

TEST_F(WindowGrowthTest, SpareRoomIsSharedEvenlyAroundTheBoard) {
    struct Case {
        QSize client;
        double factor;
        QPoint wallTopLeft;
    };
    const Case cases[] = {
        {{1594, 1080}, 2.0, {200 + 16, 112}},  // wider: green left and right
        {{1194, 1280}, 2.0, {16, 100 + 112}},  // taller: above and below
        {{900, 540}, 1.0, {151 + 8, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.width());
        ResizeForClient(*mainWindow, c.client);
        QCoreApplication::processEvents();
        ASSERT_EQ(mainWindow->centralWidget()->size(), c.client);
        EXPECT_DOUBLE_EQ(mainWindow->Scale().factor(), c.factor);
        const QRect wall = Wall(*this);
        EXPECT_EQ(wall.topLeft(), c.wallTopLeft);
        // As much green left of the board as right of it, to the pixel.
        const QRect strip = Button("startButton")->geometry() | Button("exitButton")->geometry();
        const int leftOfBoard = strip.left() - ScaledPixels(8, c.factor);
        const int rightOfBoard = c.client.width() - (wall.right() + 1) - ScaledPixels(5, c.factor);
        EXPECT_LE(std::abs(leftOfBoard - rightOfBoard), 1);
    }
}

TEST_F(WindowGrowthTest, TheWindowCannotShrinkBelowTheSmallestFactor) {
    mainWindow->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_GE(mainWindow->centralWidget()->width(), 448);
    EXPECT_GE(mainWindow->centralWidget()->height(), 405);
    EXPECT_DOUBLE_EQ(mainWindow->Scale().factor(), 0.75);
    EXPECT_TRUE(Wall(*this).bottom() < mainWindow->centralWidget()->height());
}

TEST_F(WindowGrowthTest, MarksStayOnAtEveryFactor) {
    Ops().SetBlockBold(0, true);
    Ops().SetBlockItalic(0, true);
    Ops().SetBlockUnderline(0, true);
    for (double factor : {2.0, 0.75, 1.0}) {
        SCOPED_TRACE(factor);
        SetClientFactor(factor);
        const QFont font = Block(0)->font();
        EXPECT_TRUE(font.bold() && font.italic() && font.underline());
        EXPECT_DOUBLE_EQ(font.pointSizeF(), ScaledPointSize(15.75, factor));
        EXPECT_FALSE(Block(1)->font().bold());
    }
}

using ViewKeysTest = KeyboardTest;

// The focus frame's rings grow with the block: at factor 2 the dark outer ring is 4 pixels
// wide where it is 2 at factor 1, and the bright ring lies inside it.
TEST_F(ViewKeysTest, TheFocusFrameGrowsWithTheBlock) {
    auto ringAt = [&](int x) {
        const QImage image = Block(0)->grab().toImage();
        const QColor c = image.pixelColor(x, image.height() / 2);
        return c.red() > 200 && c.green() > 150 && c.blue() < 80 ? 'Y' : c.value() < 40 ? 'K' : '.';
    };
    Block(0)->FocusFromKeyboard();
    ASSERT_TRUE(Block(0)->ShowsFocusFrame());
    EXPECT_EQ(std::string({ringAt(0), ringAt(1), ringAt(2), ringAt(3)}), "KKYY");
    SetClientFactor(2.0);
    EXPECT_EQ(std::string({ringAt(0), ringAt(3), ringAt(4), ringAt(7)}), "KKYY");
}

// Help and results are drawn at the factor the main window has when they open; the help
// window, shown again, takes the factor of that time, from its design.
TEST_F(WindowGrowthTest, HelpAndResultsOpenAtTheMainWindowsFactor) {
    struct Case {
        double factor;
        QSize help, results;
    };
    const Case cases[] = {
        {2.0, {586, 692}, {544, 836}},   {0.75, {220, 260}, {204, 314}},
        {3.0, {879, 1038}, {816, 1254}}, {1.5, {440, 519}, {408, 627}},
        {1.0, {293, 346}, {272, 418}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        SetClientFactor(c.factor);
        Choose("helpMenu", QStringLiteral("instructions"));
        HelpWindow* help = mainWindow->Help();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->size(), c.help);
        auto* heading = help->findChild<QLabel*>(QStringLiteral("title"));
        EXPECT_DOUBLE_EQ(heading->font().pointSizeF(), ScaledPointSize(19.5, c.factor));
        // As at factor 1, a pixel over is what the design face takes, at the factor.
        for (const char* name : {"title", "rulesText", "aimText", "toolsText"}) {
            auto* text = help->findChild<HelpLabel*>(QLatin1String(name));
            EXPECT_LE(text->TextHeight(), text->height() + ScaledPixels(1, c.factor))
                << name << " runs out";
        }
        help->hide();

        QTest::mouseClick(Button("clockButton"), Qt::LeftButton);
        ResultsWindow* results = mainWindow->RankingList();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->size(), c.results);
        auto* back = results->findChild<QPushButton*>(QStringLiteral("backButton"));
        EXPECT_EQ(back->geometry(), ScaledRect(QRect(216, 384, 49, 25), c.factor));
        EXPECT_DOUBLE_EQ(back->font().pointSizeF(), ScaledPointSize(10.5, c.factor));
        results->close();
        QCoreApplication::processEvents();
    }
}

}  // namespace
