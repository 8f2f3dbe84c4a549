// The main window as it grows and shrinks: one factor for the whole client area, the board
// in the middle of the green, the View menu's zoom and full screen, help and results at the
// main window's factor, and the window's place kept from one run to the next.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <optional>

#include "tests/ui/main_window/keyboard_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/help/help_label.h"
#include "ui/help/help_window.h"
#include "ui/main_window/window_memory.h"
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

// The View menu: a quarter up or down, back to the design size, the window resized with
// it and kept on its screen.
TEST_F(WindowGrowthTest, ZoomStepsAQuarterAndSizesTheWindowWithinItsScreen) {
    QAction* zoomIn = Action(QStringLiteral("zoomIn"));
    QAction* zoomOut = Action(QStringLiteral("zoomOut"));
    QAction* actualSize = Action(QStringLiteral("actualSize"));
    const QRect area = mainWindow->screen()->availableGeometry();

    zoomOut->trigger();
    EXPECT_DOUBLE_EQ(mainWindow->Scale().factor(), 0.75);
    EXPECT_EQ(mainWindow->centralWidget()->size(), QSize(448, 405));
    zoomOut->trigger();
    EXPECT_DOUBLE_EQ(mainWindow->Scale().factor(), 0.75) << "no smaller than the smallest";
    zoomIn->trigger();
    EXPECT_DOUBLE_EQ(mainWindow->Scale().factor(), 1.0);
    EXPECT_EQ(mainWindow->centralWidget()->size(), QSize(597, 540));

    // Up to what the test screen holds: the window is cut down to it, and the board takes
    // the largest factor that fits.
    for (int i = 0; i < 12; ++i) {
        const double before = mainWindow->Scale().factor();
        zoomIn->trigger();
        EXPECT_GE(mainWindow->Scale().factor(), before);
        EXPECT_TRUE(area.contains(mainWindow->geometry())) << "off the screen's free area";
    }
    const double fits =
        FactorToFit(area.size() - (mainWindow->size() - mainWindow->centralWidget()->size()));
    EXPECT_NEAR(mainWindow->Scale().factor(), fits, 0.01);
    EXPECT_EQ(mainWindow->centralWidget()->size(),
              RoomForFactor(DesignClientSize(), mainWindow->Scale().factor()))
        << "green left over beside a board cut down to the screen";

    mainWindow->setWindowState(Qt::WindowMaximized);
    actualSize->trigger();
    EXPECT_FALSE(mainWindow->isMaximized());
    EXPECT_DOUBLE_EQ(mainWindow->Scale().factor(), 1.0);
    EXPECT_EQ(mainWindow->centralWidget()->size(), QSize(597, 540));
}

TEST_F(WindowGrowthTest, TheViewMenuFollowsTheHelpMenuWithItsKeys) {
    const QList<QAction*> bar = mainWindow->menuBar()->actions();
    ASSERT_EQ(bar.size(), 5);
    EXPECT_EQ(bar[3]->menu(), Menu("helpMenu"));
    QMenu* view = Menu("viewMenu");
    EXPECT_EQ(bar[4]->menu(), view);
    EXPECT_EQ(view->title(), QStringLiteral("表示"));
    struct Item {
        const char* name;
        QString caption;
        QKeySequence key;
    };
    const Item items[] = {
        {"zoomIn", QStringLiteral("拡大"), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"zoomOut", QStringLiteral("縮小"), QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"actualSize", QStringLiteral("標準の大きさ"), QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"fullScreen", QStringLiteral("全画面"), QKeySequence(Qt::Key_F11)},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* action = Action(QLatin1String(item.name));
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_TRUE(action->shortcuts().contains(item.key));
        EXPECT_EQ(action->isCheckable(), item.key == QKeySequence(Qt::Key_F11));
    }
    for (QKeySequence::StandardKey standard :
         {QKeySequence::ZoomIn, QKeySequence::ZoomOut, QKeySequence::FullScreen}) {
        for (const QKeySequence& key : QKeySequence::keyBindings(standard))
            EXPECT_TRUE(Action(QStringLiteral("zoomIn"))->shortcuts().contains(key) ||
                        Action(QStringLiteral("zoomOut"))->shortcuts().contains(key) ||
                        Action(QStringLiteral("fullScreen"))->shortcuts().contains(key))
                << key.toString().toStdString();
    }
}

using ViewKeysTest = KeyboardTest;

TEST_F(ViewKeysTest, KeysZoomAndF11TogglesFullScreenWithItsCheckMark) {
    QAction* fullScreen = Action(QStringLiteral("fullScreen"));
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(mainWindow->Scale().factor(), 0.75);
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(mainWindow->Scale().factor(), 1.0);

    Key(Qt::Key_F11);
    EXPECT_TRUE(mainWindow->isFullScreen());
    EXPECT_TRUE(fullScreen->isChecked());
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow->Scale().factor(), FactorToFit(mainWindow->centralWidget()->size()));
    Key(Qt::Key_F11);
    EXPECT_FALSE(mainWindow->isFullScreen());
    EXPECT_FALSE(fullScreen->isChecked());
    // Full screen left another way: the mark follows the window.
    mainWindow->showFullScreen();
    EXPECT_TRUE(fullScreen->isChecked());
    mainWindow->showNormal();
    EXPECT_FALSE(fullScreen->isChecked());
}

// The whole frame, title bar included, stays on the screen's free area when a zoom leaves
// full screen: the window comes back at its place of before, its title bar on the screen,
// and the full-screen mark goes with full screen.
TEST_F(ViewKeysTest, AZoomOutOfFullScreenKeepsTheWholeFrameOnTheScreen) {
    const QRect area = mainWindow->screen()->availableGeometry();
    QAction* fullScreen = Action(QStringLiteral("fullScreen"));
    mainWindow->move(area.topLeft() + QPoint(10, 10));  // the frame's corner near the screen's
    QCoreApplication::processEvents();
    ASSERT_NE(mainWindow->frameGeometry(), mainWindow->geometry()) << "the platform draws no frame";
    for (int key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) {
        SCOPED_TRACE(key);
        Key(Qt::Key_F11);
        QCoreApplication::processEvents();
        ASSERT_TRUE(mainWindow->isFullScreen());
        Key(key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(mainWindow->isFullScreen());
        EXPECT_FALSE(fullScreen->isChecked());
        EXPECT_TRUE(area.contains(mainWindow->frameGeometry()))
            << "frame at " << mainWindow->frameGeometry().y() << ", screen from " << area.y();
        EXPECT_NE(mainWindow->frameGeometry(), mainWindow->geometry());
    }
    // Zoomed up past what the screen holds, from full screen: cut down, frame and all.
    for (int i = 0; i < 12; ++i)
        Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_F11);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(mainWindow->frameGeometry()));
    EXPECT_EQ(mainWindow->centralWidget()->size(),
              RoomForFactor(DesignClientSize(), mainWindow->Scale().factor()));
}

TEST(FramePlaceTest, TheInsideIsPlacedSoThatTheFrameFitsTheArea) {
    const QRect area(0, 0, 1280, 1000);
    const QMargins frame(4, 30, 4, 4);
    struct Case {
        const char* what;
        QRect inside;
        QRect place;
    };
    const Case cases[] = {
        {"within, it stays", {100, 80, 700, 600}, {100, 80, 700, 600}},
        {"the title bar above the screen", {0, 0, 700, 600}, {4, 30, 700, 600}},
        {"off the right and bottom", {900, 700, 700, 600}, {576, 396, 700, 600}},
        {"larger than the screen", {0, 0, 1280, 1000}, {4, 30, 1272, 966}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect place = InsideKeptWithin(c.inside, frame, area);
        EXPECT_EQ(place, c.place);
        EXPECT_TRUE(area.contains(place.marginsAdded(frame)));
    }
}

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

// The window's place through a run's end and the next start, in settings of its own.
class WindowMemoryTest : public MainWindowTest {
  protected:
    std::unique_ptr<MainWindow> Run() {
        auto next = std::make_unique<MainWindow>(random, time, scratch.filePath("moji.rnk"),
                                                 nullptr, &settings);
        next->SetExitHandler([this] { ++exits; });
        return next;
    }
    // The player leaves by the exit command.
    void Leave(MainWindow& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("exitButton")),
                          Qt::LeftButton);
    }

    QSettings settings{scratch.filePath(QStringLiteral("moji.ini")), QSettings::IniFormat};
};

TEST_F(WindowMemoryTest, AFirstRunOpensAtTheDesignSize) {
    auto window = Run();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->centralWidget()->size(), QSize(597, 540));
    EXPECT_FALSE(window->isFullScreen());
}

TEST_F(WindowMemoryTest, PlaceSizeAndFullScreenAreKeptFromOneRunToTheNext) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect place(area.topLeft() + QPoint(20, 30), QSize(700, 560));
    {
        auto window = Run();
        window->show();
        window->setGeometry(place);
        QCoreApplication::processEvents();
        Leave(*window);
    }
    {
        auto window = Run();
        EXPECT_EQ(window->geometry(), place);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_EQ(window->geometry(), place);
        window->showFullScreen();
        Leave(*window);
    }
    {
        auto window = Run();
        window->show();
        EXPECT_TRUE(window->isFullScreen());
        EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("fullScreen"))->isChecked());
        window->showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->geometry(), place) << "the size under full screen is kept";
    }
    EXPECT_EQ(exits, 2);
}

// Cut down so that the whole frame fits the screen's free area, with the frame the last run
// saw around the window, or the one expected when settings of an older run keep none.
TEST_F(WindowMemoryTest, ASizeLargerThanTheScreenIsCutDownToItFrameAndAll) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (bool frameKept : {true, false}) {
        SCOPED_TRACE(frameKept ? "frame kept" : "no frame kept");
        {
            auto window = Run();
            window->show();
            window->setGeometry(QRect(area.topLeft() + QPoint(50, 50), area.size() * 3));
            QCoreApplication::processEvents();
            Leave(*window);
        }
        if (!frameKept)
            settings.remove(QStringLiteral("window/frame"));
        auto window = Run();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_NE(window->frameGeometry(), window->geometry());
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << "title bar at " << window->frameGeometry().y() << ", screen from " << area.y();
        if (frameKept) {
            EXPECT_EQ(window->frameGeometry().size(), area.size());
        }
        Leave(*window);
    }
}

// A crafted or damaged file: a size no window can have opens the window as a first run
// does, a place on no screen keeps only its size, and the place kept at the end is the
// window's own.
TEST_F(WindowMemoryTest, APlaceOnNoScreenOrOfNoPossibleSizeIsNotTaken) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const struct {
        const char* geometry;
        int left;                   // as the file is read
        std::optional<QSize> size;  // none: the size of a first run
    } cases[] = {
        {"@Rect(-2147483648 -2147483648 -99999 600)", -2147483647 - 1, std::nullopt},
        {"@Rect(2147483000 2147483000 800 600)", 2147483000, std::nullopt},
        {"@Rect(0 0 0 600)", 0, std::nullopt},
        {"@Rect(-2147483648 0 700 560)", -2147483647 - 1, QSize(700, 560)},
        {"@Rect(100000 100000 700 560)", 100000, QSize(700, 560)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geometry);
        {
            QFile file(settings.fileName());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("[window]\ngeometry=") + c.geometry +
                       "\nscreen=" + screen->name().toUtf8() + "\n");
        }
        settings.sync();
        ASSERT_EQ(settings.value(QStringLiteral("window/geometry")).toRect().left(), c.left);
        auto window = Run();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(area.contains(window->geometry()));
        if (c.size) {
            EXPECT_EQ(window->size(), *c.size);
            // Centred with its frame, whose title bar takes more above than below.
            EXPECT_EQ(window->geometry().center().x(), area.center().x());
            EXPECT_NEAR(window->geometry().center().y(), area.center().y(), 32);
        } else {
            EXPECT_EQ(window->centralWidget()->size(), QSize(597, 540));
        }
        const QRect shown = window->geometry();
        Leave(*window);
        settings.sync();
        EXPECT_EQ(settings.value(QStringLiteral("window/geometry")).toRect(), shown);
    }
}

TEST(WindowPlaceTest, AWindowOfAScreenNoLongerThereIsCentredOnAnother) {
    const QRect area(0, 0, 1280, 1000);
    struct Case {
        QRect kept;
        bool sameScreen;
        QRect place;
    };
    const Case cases[] = {
        {{100, 80, 700, 600}, true, {100, 80, 700, 600}},
        {{2000, 80, 700, 600}, true, {580, 80, 700, 600}},
        {{2000, 80, 700, 600}, false, {290, 200, 700, 600}},
        {{2000, 80, 3000, 600}, false, {0, 200, 1280, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kept.x() << " " << c.sameScreen);
        EXPECT_EQ(PlaceOnScreen(c.kept, c.sameScreen, area), c.place);
    }
}

}  // namespace
