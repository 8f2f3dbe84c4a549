// The command keys on the real main window: each reaches its menu item's command from
// whatever control holds the focus, only while the item is offered, and never from the
// help or results window.
#include <QApplication>
#include <functional>

#include "tests/ui/main_window/keyboard_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/help/help_window.h"
#include "ui/results/results_window.h"

namespace {

using KeysTest = KeyboardTest;

// Two pairs on a level-2 board: taking 1 / -1 leaves 2 / -2 as the hint pair.
const std::vector<std::vector<Int16>> kTwoPairs = {{1, 2}, {-1, -2}};

struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void(KeysTest&)> prepare;  // brings about the state where the item is offered
    std::function<bool(KeysTest&)> done;     // the command has run
};

bool Undone(KeysTest& t) {
    return t.mainWindow->board().moveCounter == 1 && !t.Block(0)->isHidden();
}

void MoveAndUndo(KeysTest& t) {
    t.PressPair(0, 15);
    t.Choose("helpMenu", QStringLiteral("undo"));
}

bool Redone(KeysTest& t) {
    return t.mainWindow->board().moveCounter == 2 && t.Block(15)->isHidden() == false &&
           t.mainWindow->board().tagGrid[0][0] == 2;
}

const KeyCase kOfferedCases[] = {
    {"Ctrl+N deals", Qt::Key_N, Qt::ControlModifier, [](KeysTest&) {},
     [](KeysTest& t) { return t.mainWindow->board().tagGrid[2][0] != EMPTY; }},
    {"F5 restarts", Qt::Key_F5, Qt::NoModifier, [](KeysTest& t) { t.PressPair(0, 15); }, Undone},
    {"P pauses", Qt::Key_P, Qt::NoModifier, [](KeysTest&) {},
     [](KeysTest& t) { return t.Action(QStringLiteral("pause"))->isChecked(); }},
    {"Pause pauses", Qt::Key_Pause, Qt::NoModifier, [](KeysTest&) {},
     [](KeysTest& t) { return t.Action(QStringLiteral("pause"))->isChecked(); }},
    {"Ctrl+H lists the ranking", Qt::Key_H, Qt::ControlModifier, [](KeysTest&) {},
     [](KeysTest& t) { return t.mainWindow->RankingList() != nullptr; }},
    {"Ctrl+Q ends the program", Qt::Key_Q, Qt::ControlModifier, [](KeysTest&) {},
     [](KeysTest& t) { return t.exits == 1; }},
    {"H searches", Qt::Key_H, Qt::NoModifier, [](KeysTest& t) { t.PressPair(0, 15); },
     [](KeysTest& t) {
         return t.Session().Unranked() == UnrankedReason::Hint && t.Block(0)->Underline();
     }},
    {"Ctrl+Z undoes", Qt::Key_Z, Qt::ControlModifier, [](KeysTest& t) { t.PressPair(0, 15); },
     Undone},
    {"Ctrl+Shift+Z redoes", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, MoveAndUndo,
     Redone},
    {"Ctrl+Y redoes", Qt::Key_Y, Qt::ControlModifier, MoveAndUndo, Redone},
    {"F1 explains", Qt::Key_F1, Qt::NoModifier, [](KeysTest&) {},
     [](KeysTest& t) { return t.mainWindow->Help() != nullptr; }},
};

// The menus last worked out their offers on the fresh board, where Restart, Undo, Search
// and Redo were not offered: a key must look at the game as it is now.
TEST_F(KeysTest, EachKeyRunsItsCommandFromAnyControlOnceItsItemIsOffered) {
    const char* focusOn[] = {"start button", "block", "clock button"};
    for (const KeyCase& c : kOfferedCases) {
        for (const char* focus : focusOn) {
            SCOPED_TRACE(std::string(c.what) + ", focus on the " + focus);
            Renew();
            QApplication::setActiveWindow(mainWindow.get());
            LayBoard(7, kTwoPairs);
            ASSERT_FALSE(Offered("startMenu", "restart"));
            ASSERT_FALSE(Offered("helpMenu", "undo"));
            ASSERT_FALSE(Offered("helpMenu", "redo"));
            c.prepare(*this);
            Activate();
            if (std::string(focus) == "block")
                TabTo(1);
            else
                Button(std::string(focus) == "start button" ? "startButton" : "clockButton")
                    ->setFocus();
            ASSERT_FALSE(c.done(*this));
            Key(c.key, c.modifiers);
            EXPECT_TRUE(c.done(*this));
        }
    }
}

// One pair in each column: taking one leaves the other where it stood.
const std::vector<std::vector<Int16>> kRowPairs = {{1}, {-1}, {2}, {-2}};

struct IdleCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    // Opens the menus while the item is offered, then leaves it not offered.
    std::function<void(KeysTest&)> prepare;
    std::function<bool(KeysTest&)> unchanged;
};

bool PickStillPending(KeysTest& t) {
    return t.mainWindow->board().pickCount == 1 && t.Block(1)->Italic();
}

const IdleCase kIdleCases[] = {
    {"P before the first deal", Qt::Key_P, Qt::NoModifier, [](KeysTest&) {},
     [](KeysTest& t) { return !t.Action(QStringLiteral("pause"))->isChecked(); }},
    {"P on a stuck board", Qt::Key_P, Qt::NoModifier,
     [](KeysTest& t) {
         t.LayBoard(7, kStuckAfterOneMove);
         ASSERT_TRUE(t.Offered("startMenu", "pause"));
         ModalAnswerer answerer;
         t.PressPair(kStuckMoveFirst, kStuckMoveSecond);
         ASSERT_EQ(answerer.seen.size(), 1u);
     },
     [](KeysTest& t) { return !t.Action(QStringLiteral("pause"))->isChecked(); }},
    // Restart would withdraw the pending pick.
    {"F5 once every move is undone", Qt::Key_F5, Qt::NoModifier,
     [](KeysTest& t) {
         t.LayBoard(7, kTwoPairs);
         t.PressPair(0, 15);
         ASSERT_TRUE(t.Offered("startMenu", "restart"));
         t.Choose("helpMenu", QStringLiteral("undo"));
         t.Press(1);
     },
     PickStillPending},
    {"H on a cleared board", Qt::Key_H, Qt::NoModifier,
     [](KeysTest& t) {
         t.LayBoard(7, kTwoPairs);
         t.PressPair(0, 15);
         ASSERT_TRUE(t.Offered("helpMenu", "hint"));
         ModalAnswerer answerer;
         t.PressPair(0, 15);  // the last pair
         ASSERT_FALSE(answerer.seen.empty());
     },
     [](KeysTest& t) { return !t.Session().Unranked() && !t.Block(0)->Underline(); }},
    {"Ctrl+Y after a new move", Qt::Key_Y, Qt::ControlModifier,
     [](KeysTest& t) {
         t.LayBoard(7, kRowPairs);
         t.PressPair(0, 15);
         t.Choose("helpMenu", QStringLiteral("undo"));
         ASSERT_TRUE(t.Offered("helpMenu", "redo"));
         t.PressPair(30, 45);
     },
     [](KeysTest& t) { return t.mainWindow->board().moveCounter == 2 && !t.Block(0)->isHidden(); }},
};

TEST_F(KeysTest, KeysOfItemsNotOfferedDoNothing) {
    for (const IdleCase& c : kIdleCases) {
        SCOPED_TRACE(c.what);
        Renew();
        QApplication::setActiveWindow(mainWindow.get());
        c.prepare(*this);
        Activate();
        ASSERT_TRUE(c.unchanged(*this));
        ModalAnswerer answerer;  // a command run by mistake may end the game
        Key(c.key, c.modifiers);
        EXPECT_TRUE(c.unchanged(*this));
    }
}

TEST_F(KeysTest, TheBlockKeysStillPlay) {
    LayBoard(7, kTwoPairs);
    TabTo(0);
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_EQ(mainWindow->board().moveCounter, 2);
}

// The keys belong to the main window: typed into the help window or the ranking list they
// change nothing in the game.
TEST_F(KeysTest, KeysInTheHelpAndResultsWindowsDoNothingToTheGame) {
    LayBoard(7, kTwoPairs);
    PressPair(0, 15);
    Choose("helpMenu", QStringLiteral("instructions"));
    Choose("startMenu", QStringLiteral("rankingList"));
    const Board before = mainWindow->board();
    QApplication::processEvents();
    for (QWidget* other : {static_cast<QWidget*>(mainWindow->Help()),
                           static_cast<QWidget*>(mainWindow->RankingList())}) {
        SCOPED_TRACE(other->objectName().toStdString());
        QApplication::setActiveWindow(other);
        ASSERT_EQ(QApplication::activeWindow(), other);
        for (auto [key, modifiers] :
             std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_N, Qt::ControlModifier},
                                                                {Qt::Key_F5, Qt::NoModifier},
                                                                {Qt::Key_P, Qt::NoModifier},
                                                                {Qt::Key_H, Qt::NoModifier},
                                                                {Qt::Key_Z, Qt::ControlModifier},
                                                                {Qt::Key_Q, Qt::ControlModifier}})
            QTest::keyClick(other, static_cast<Qt::Key>(key), modifiers);
    }
    EXPECT_EQ(Blocks(mainWindow->board()), Blocks(before));
    EXPECT_EQ(mainWindow->board().moveCounter, 2);
    EXPECT_EQ(Session().Unranked(), std::nullopt);
    EXPECT_FALSE(Action(QStringLiteral("pause"))->isChecked());
    EXPECT_EQ(exits, 0);
}

}  // namespace
