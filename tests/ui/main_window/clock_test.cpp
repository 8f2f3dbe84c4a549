// The clock button: the time since the deal from the time of day, five ticks a second while
// a game runs, also while a message box is open, and stopped by a stuck board. The test
// gives the clock's timer its ticks and sets the time of day they read.
#include <QLabel>
#include <QTimer>

#include "tests/support/timer_firing.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/results/results_window.h"

namespace {

using ClockTest = MainWindowTest;

QTimer* ClockTimer(MainWindowTest& t) {
    return t.mainWindow->findChild<QTimer*>(QStringLiteral("clockTimer"));
}

// One tick of the running timer, as it comes every 200 ms, and the clock button reading
// `caption` after it.
::testing::AssertionResult TickReads(MainWindowTest& t, const QString& caption) {
    const ::testing::AssertionResult ticked = FireTimer(ClockTimer(t));
    if (!ticked)
        return ticked;
    const QString shown = t.Button("clockButton")->text();
    if (shown == caption)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the clock reads \"" << shown.toStdString() << "\"";
}

TEST_F(ClockTest, CaptionShowsTheTimeSinceTheDeal) {
    struct Case {
        double elapsed;
        QString caption;
    };
    const Case cases[] = {
        {0.4, QStringLiteral("Time: 0:00:00")},    {65, QStringLiteral("Time: 0:01:05")},
        {3599, QStringLiteral("Time: 0:59:59")},   {3600, QStringLiteral("Time: 1:00:00")},
        {90000, QStringLiteral("Time: 25:00:00")},
    };
    time.now = 86000.0;  // the game runs past midnight: the time of day keeps rising
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    ASSERT_EQ(mainWindow->board().startSeconds, 86000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        time.now = 86000.0 + c.elapsed;
        mainWindow->Tick();
        EXPECT_EQ(Button("clockButton")->text(), c.caption);
    }
}

TEST_F(ClockTest, StandsStillUntilTheFirstDealThenTicksEvery200Milliseconds) {
    time.now = 50;
    EXPECT_FALSE(ClockTimer(*this)->isActive());
    EXPECT_EQ(Button("clockButton")->text(), QStringLiteral("Time:  0:00:00"));
    time.now = 100;
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    EXPECT_TRUE(ClockTimer(*this)->isActive());
    EXPECT_EQ(ClockTimer(*this)->interval(), 200);
    time.now = 107;
    EXPECT_TRUE(TickReads(*this, QStringLiteral("Time: 0:00:07")));
}

TEST_F(ClockTest, KeepsTickingWhileTheStuckMessageIsOpenAndStopsWhenItCloses) {
    time.now = 1000;
    // 6 / -6 first, so that a move is left to take back after the undo.
    LayBoard(7, {{5, 1, -3}, {-5, 2, -4}, {3, -1, 6}, {4, -2, -6}});
    PressPair(32, 47);
    ModalAnswerer answerer;
    ::testing::AssertionResult tickedWhileOpen = ::testing::AssertionFailure() << "never open";
    answerer.whileOpen = [&](QWidget&) {
        time.now = 1065;
        tickedWhileOpen = TickReads(*this, QStringLiteral("Time: 0:01:05"));
    };
    PressPair(kStuckMoveFirst, kStuckMoveSecond);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("ダメ"));
    EXPECT_TRUE(tickedWhileOpen);
    EXPECT_FALSE(ClockTimer(*this)->isActive());

    // Undo out of the stuck board sets it going again, counting from the deal: the time the
    // board stood stuck counts. A restart goes on counting from the deal too.
    time.now = 1200;
    Choose("helpMenu", QStringLiteral("undo"));
    EXPECT_TRUE(ClockTimer(*this)->isActive());
    EXPECT_TRUE(TickReads(*this, QStringLiteral("Time: 0:03:20")));
    time.now = 1300;
    Choose("startMenu", QStringLiteral("restart"));
    EXPECT_TRUE(TickReads(*this, QStringLiteral("Time: 0:05:00")));
}

// Taking -4 / 4 first sticks the board; after taking it back, -3 / 3 first clears it.
const std::vector<std::vector<Int16>> kStuckOrCleared = {{-4, -3, -1, 2}, {4, -2}, {1, 3}};

TEST_F(ClockTest, AGameClearedAfterAnUndoOutOfADeadEndIsRankedAtItsTrueTime) {
    time.now = 500;
    LayBoard(7, kStuckOrCleared);
    ModalAnswerer answerer;
    QString resultShown;
    answerer.whileOpen = [&](QWidget& modal) {
        if (qobject_cast<ResultsWindow*>(&modal) != nullptr)
            resultShown = modal.findChild<QLabel*>(QStringLiteral("resultTime"))->text();
    };
    time.now = 505;
    PressPair(0, 15);
    ASSERT_FALSE(ClockTimer(*this)->isActive()) << "the board did not stick";
    time.now = 525;  // twenty seconds before the player takes the move back
    Choose("helpMenu", QStringLiteral("undo"));
    time.now = 534;
    ASSERT_TRUE(TickReads(*this, QStringLiteral("Time: 0:00:34")));
    for (const auto& [a, b] : {std::pair{1, 31}, {0, 15}, {0, 30}, {0, 15}})
        PressPair(a, b);
    ASSERT_EQ(answerer.seen.size(), 3u);
    EXPECT_EQ(resultShown, QStringLiteral("0:00:34"));
    EXPECT_EQ(mainWindow->Results().PersonalBests()[Category(2, 0)][0], 34);
}

TEST_F(ClockTest, HelpAndRankingListLeaveTheClockAlone) {
    time.now = 10;
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    Choose("helpMenu", QStringLiteral("instructions"));
    QTest::mouseClick(Button("clockButton"), Qt::LeftButton);
    EXPECT_TRUE(ClockTimer(*this)->isActive());
    EXPECT_EQ(mainWindow->board().startSeconds, 10);
    // Blocks can still be picked beside the two modeless windows.
    Press(0);
    EXPECT_EQ(mainWindow->board().pickCount, 1);
}

}  // namespace
