// The window's place kept from one run to the next: a first run at the design size, place,
// size and full screen kept, a size cut down to the screen, and a damaged place not taken.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <optional>

#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/main_window/window_memory.h"

namespace {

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
