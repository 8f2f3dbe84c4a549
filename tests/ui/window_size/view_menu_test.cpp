// The View menu: its place and keys, the zoom a quarter at a time within the screen, full
// screen and its mark, and the frame kept on the screen when a zoom leaves full screen.
#include <QApplication>
#include <QMenuBar>
#include <QScreen>

#include "tests/ui/main_window/keyboard_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/main_window/window_memory.h"

namespace {

using WindowGrowthTest = MainWindowTest;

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

}  // namespace
