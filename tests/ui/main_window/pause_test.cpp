// Pausing on the real main window: the cover over the wall, the clock that stands still,
// the seconds that count, what a pause keeps and what ends it, and when it is offered.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "tests/ui/main_window/keyboard_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/help/help_window.h"
#include "ui/results/results_window.h"

namespace {

// Two pairs on a level-2 board: taking 1 / -1 leaves 2 / -2 as the hint pair.
const std::vector<std::vector<Int16>> kTwoPairs = {{1, 2}, {-1, -2}};

class PauseTest : public KeyboardTest {
  public:
    QWidget* Cover() const { return mainWindow->findChild<QWidget*>(QStringLiteral("pauseCover")); }
    QPushButton* Resume() const {
        return mainWindow->findChild<QPushButton*>(QStringLiteral("resumeButton"));
    }
    bool Paused() const {
        const bool checked = mainWindow->findChild<QAction*>(QStringLiteral("pause"))->isChecked();
        EXPECT_EQ(checked, Cover()->isVisible()) << "the check mark and the cover disagree";
        return checked;
    }
    // Through the opened menu; the window is active again afterwards, for the keys.
    void Pause() {
        Choose("startMenu", QStringLiteral("pause"));
        Activate();
    }
    QString Clock() const { return Button("clockButton")->text(); }
    // Ticks at the fake time of day `now`.
    void TickAt(double now) {
        time.now = now;
        mainWindow->Tick();
    }
};

// Played 30 s, paused 470 s, played 12 s more: 42 s on the clock, in the results window,
// in the player's own list and in the ranking file.
TEST_F(PauseTest, TheSpanPausedCountsNowhere) {
    time.now = 1000;
    LayBoard(7, {{1, -1}});  // level 2, form 0: category 0
    TickAt(1030);
    Pause();
    TickAt(1200);
    EXPECT_EQ(Clock(), QStringLiteral("Time: 0:00:30"));
    TickAt(1500);
    EXPECT_EQ(Clock(), QStringLiteral("Time: 0:00:30"));
    QTest::mouseClick(Resume(), Qt::LeftButton);
    ASSERT_FALSE(Paused());
    TickAt(1500.4);
    EXPECT_EQ(Clock(), QStringLiteral("Time: 0:00:30"));
    TickAt(1512);
    EXPECT_EQ(Clock(), QStringLiteral("Time: 0:00:42"));

    QString shown;
    ModalAnswerer answerer;
    answerer.whileOpen = [&](QWidget& modal) {
        if (qobject_cast<ResultsWindow*>(&modal) == nullptr)
            return;
        shown = modal.findChild<QLabel*>(QStringLiteral("resultTime"))->text();
        auto* name = modal.findChild<QLineEdit*>(QStringLiteral("nameBox"));
        QTest::keyClicks(name, "Taro");
        QTest::keyClick(name, Qt::Key_Return);
    };
    PressPair(0, 1);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(shown, QStringLiteral("0:00:42"));
    EXPECT_EQ(mainWindow->Results().PersonalBests()[0][0], 42);
    QFile file(scratch.filePath("moji.rnk"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(12), QByteArray("Taro      \x2a\x00", 12));
}

// Two pauses, one of them across a restart: the restart counts from the deal, less both.
TEST_F(PauseTest, EveryPauseIsLeftOutAndARestartStillCountsFromTheDeal) {
    time.now = 500;
    LayBoard(7, kTwoPairs);
    TickAt(510);
    Pause();
    TickAt(610);
    Pause();  // the item again: the game goes on
    ASSERT_FALSE(Paused());
    PressPair(0, 15);
    TickAt(620);
    Key(Qt::Key_P);
    TickAt(700);
    Key(Qt::Key_Pause);
    ASSERT_FALSE(Paused());
    Choose("startMenu", QStringLiteral("restart"));
    TickAt(705);
    EXPECT_EQ(Clock(), QStringLiteral("Time: 0:00:25"));
}

TEST_F(PauseTest, TheCoverHidesTheWallFromEyeMouseKeysAndScreenReader) {
    LayBoard(7, kTwoPairs);
    TabTo(1);
    Pause();
    QWidget* cover = Cover();
    ASSERT_TRUE(cover->isVisible());
    for (int k : {0, 1, 15, 16}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(cover->geometry().contains(Block(k)->geometry()));
        EXPECT_FALSE(Block(k)->isEnabled());
    }
    EXPECT_EQ(Focus(), Resume());
    const auto* text = cover->findChild<QLabel*>(QStringLiteral("pausedText"));
    EXPECT_EQ(text->text(), QStringLiteral("一時停止中"));
    EXPECT_EQ(Resume()->text(), QStringLiteral("続ける"));
    // Centred on the cover, the text above the button.
    for (const QWidget* w :
         {static_cast<const QWidget*>(text), static_cast<const QWidget*>(Resume())})
        EXPECT_NEAR(w->geometry().center().x(), cover->width() / 2, 1);
    EXPECT_NEAR((text->geometry().top() + Resume()->geometry().bottom()) / 2, cover->height() / 2,
                2);

    QTest::mouseClick(cover, Qt::LeftButton, {}, Block(0)->geometry().center() - cover->pos());
    EXPECT_EQ(mainWindow->board().pickCount, 0);
    QTest::keyClick(Block(1), Qt::Key_Space);
    EXPECT_EQ(mainWindow->board().pickCount, 0);

    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(mainWindow->centralWidget());
    QStringList found;
    for (int i = 0; i < area->childCount(); ++i)
        found << area->child(i)->object()->objectName();
    EXPECT_EQ(found, QStringList(
                         {"startButton", "formButton", "clockButton", "exitButton", "pauseCover"}));

    // Back with the focus frame on the block that had it.
    Key(Qt::Key_P);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(Block(1)->isEnabled());
    EXPECT_EQ(Focus(), Block(1));
    EXPECT_TRUE(Block(1)->ShowsFocusFrame());
    EXPECT_EQ(area->childCount(), 4 + 4);
}

// The cover is laid out from the client area's size, not from the design's pixels.
TEST_F(PauseTest, TheCoverFollowsTheClientAreaWhenItGrows) {
    LayBoard(7, kTwoPairs);
    Pause();
    QWidget* area = mainWindow->centralWidget();
    area->setFixedSize(area->width() * 2, area->height() * 2);
    QApplication::processEvents();
    QWidget* cover = Cover();
    EXPECT_EQ(cover->width(), area->width());
    EXPECT_EQ(cover->geometry().bottom(), area->height() - 1);
    EXPECT_NEAR(Resume()->geometry().center().x(), cover->width() / 2, 1);
    EXPECT_GT(Resume()->geometry().center().y(), cover->height() / 2);
}

// The game comes back as it was left: the pick waiting for its partner, the hint marks.
TEST_F(PauseTest, APendingPickAndASearchSurviveThePause) {
    LayBoard(7, {{1, 2, 3}, {-1, -2, -3}});
    PressPair(0, 15);
    Choose("helpMenu", QStringLiteral("hint"));
    const Int16 first = mainWindow->board().hintFirst;
    const Int16 second = mainWindow->board().hintSecond;
    ASSERT_TRUE(Block(first)->Underline());
    Press(16);
    Pause();
    EXPECT_FALSE(Offered("helpMenu", "hint"));
    QTest::mouseClick(Button("formButton"), Qt::LeftButton);
    QTest::mouseClick(Resume(), Qt::LeftButton);
    EXPECT_EQ(mainWindow->board().pickCount, 1);
    EXPECT_TRUE(Block(16)->Italic());
    EXPECT_TRUE(Block(first)->Underline());
    EXPECT_TRUE(Block(second)->Underline());
    Press(1);  // 2 at (0, 1) with the waiting -2 at (1, 1)
    EXPECT_EQ(mainWindow->board().moveCounter, 3);
}

TEST_F(PauseTest, WhilePausedOnlyTheGameCommandsRest) {
    LayBoard(7, {{1, 2, 3}, {-1, -2, -3}});
    PressPair(0, 15);
    Choose("helpMenu", QStringLiteral("undo"));
    PressPair(0, 15);
    PressPair(0, 15);
    Choose("helpMenu", QStringLiteral("undo"));
    Pause();
    const Board before = mainWindow->board();
    EXPECT_FALSE(Offered("startMenu", "restart"));
    EXPECT_FALSE(Offered("helpMenu", "hint"));
    EXPECT_FALSE(Offered("helpMenu", "undo"));
    EXPECT_FALSE(Offered("helpMenu", "redo"));
    EXPECT_TRUE(Offered("startMenu", "pause"));
    for (auto [key, modifiers] :
         std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_F5, Qt::NoModifier},
                                                            {Qt::Key_H, Qt::NoModifier},
                                                            {Qt::Key_Z, Qt::ControlModifier},
                                                            {Qt::Key_Y, Qt::ControlModifier},
                                                            {Qt::Key_Space, Qt::NoModifier}})
        Key(key, modifiers);
    QTest::mouseClick(Button("formButton"), Qt::LeftButton);
    EXPECT_EQ(Blocks(mainWindow->board()), Blocks(before));
    EXPECT_EQ(mainWindow->board().moveCounter, before.moveCounter);
    EXPECT_EQ(Session().Unranked(), std::nullopt);
    EXPECT_TRUE(Paused());
    // The ranking list and the help window stand beside a paused game.
    Choose("startMenu", QStringLiteral("rankingList"));
    Choose("helpMenu", QStringLiteral("instructions"));
    EXPECT_TRUE(Paused());
}

TEST_F(PauseTest, ANewGameAChangedLevelOrFormAndQuittingEndThePause) {
    struct Case {
        const char* what;
        std::function<void(PauseTest&)> end;
    };
    const Case cases[] = {
        {"start button",
         [](PauseTest& t) { QTest::mouseClick(t.Button("startButton"), Qt::LeftButton); }},
        {"開始", [](PauseTest& t) { t.Choose("startMenu", QStringLiteral("newGame")); }},
        {"another level", [](PauseTest& t) { t.Choose("levelMenu", QStringLiteral("level_2")); }},
        {"another form", [](PauseTest& t) { t.Choose("formMenu", QStringLiteral("form_3")); }},
        {"終了", [](PauseTest& t) { t.Choose("startMenu", QStringLiteral("exit")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        time.now = 100;
        LayBoard(7, kTwoPairs);
        TickAt(110);
        Pause();
        time.now = 400;
        c.end(*this);
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(Block(0)->isEnabled());
        // A new deal counts from now; the game that ends by quitting counted no pause.
        TickAt(403);
        EXPECT_EQ(Clock(),
                  exits == 1 ? QStringLiteral("Time: 0:00:13") : QStringLiteral("Time: 0:00:03"));
    }
    // The level already in force deals nothing and leaves the pause.
    Renew();
    LayBoard(7, kTwoPairs);
    Pause();
    Choose("levelMenu", QStringLiteral("level_1"));
    EXPECT_TRUE(Paused());
}

TEST_F(PauseTest, MinimisingPausesAndTheGameStaysPausedWhenTheWindowComesBack) {
    time.now = 50;
    LayBoard(7, kTwoPairs);
    TickAt(60);
    mainWindow->showMinimized();
    EXPECT_TRUE(Paused());
    TickAt(90);
    mainWindow->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Clock(), QStringLiteral("Time: 0:00:10"));
}

// The clock runs on while the stuck message is open, so the game can be minimised and
// paused then; it stays stuck under the cover and can be taken out of the pause.
TEST_F(PauseTest, AGamePausedWhileTheStuckMessageIsOpenCanGoOnAfterwards) {
    LayBoard(7, kStuckAfterOneMove);
    ModalAnswerer answerer;
    answerer.whileOpen = [this](QWidget&) { mainWindow->showMinimized(); };
    PressPair(kStuckMoveFirst, kStuckMoveSecond);
    ASSERT_EQ(answerer.seen.size(), 1u);
    mainWindow->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    EXPECT_TRUE(Paused());
    Activate();
    Key(Qt::Key_P);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Offered("startMenu", "pause"));
}

TEST_F(PauseTest, LosingTheFocusDoesNotPause) {
    LayBoard(7, kTwoPairs);
    Choose("helpMenu", QStringLiteral("instructions"));  // the help window takes the focus
    QApplication::setActiveWindow(mainWindow->Help());
    ASSERT_FALSE(mainWindow->isActiveWindow());
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Cover()->isVisible());
}

TEST_F(PauseTest, NothingPausesBeforeADealOrOnceTheGameHasEnded) {
    struct Case {
        const char* what;
        std::function<void(PauseTest&)> reach;
    };
    const Case cases[] = {
        {"before the first deal", [](PauseTest&) {}},
        {"a stuck board",
         [](PauseTest& t) {
             t.LayBoard(7, kStuckAfterOneMove);
             ModalAnswerer answerer;
             t.PressPair(kStuckMoveFirst, kStuckMoveSecond);
         }},
        {"a cleared board",
         [](PauseTest& t) {
             t.LayBoard(3, {{1, -1}});
             ModalAnswerer answerer;
             t.PressPair(0, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        c.reach(*this);
        EXPECT_FALSE(Offered("startMenu", "pause"));
        mainWindow->showMinimized();
        EXPECT_FALSE(Paused());
        mainWindow->showNormal();
    }
    // A restart sets the stuck game running, and it can be paused again.
    Renew();
    LayBoard(7, kStuckAfterOneMove);
    {
        ModalAnswerer answerer;
        PressPair(kStuckMoveFirst, kStuckMoveSecond);
    }
    Choose("startMenu", QStringLiteral("restart"));
    EXPECT_TRUE(Offered("startMenu", "pause"));
}

}  // namespace
