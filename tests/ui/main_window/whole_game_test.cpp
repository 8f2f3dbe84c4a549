// A whole practice game played on the real window: the test reads the board, works out an
// order of pairs that clears it, and presses the blocks as a player would, with the mouse
// or with the keys only.
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <optional>

#include "core/rules/pick_block.h"
#include "core/rules/undo_restart.h"
#include "tests/support/clearing_moves.h"
#include "tests/ui/main_window/keyboard_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using WholeGameTest = MainWindowTest;

// Keeps the cleared game the session announces while it lives.
struct ClearedWatch {
    explicit ClearedWatch(GameSession& session) {
        QObject::connect(&session, &GameSession::ClearedMessageWanted, &guard,
                         [this](const ClearedGame& game) { cleared = game; });
    }
    QObject guard;
    std::optional<ClearedGame> cleared;
};
TEST_F(WholeGameTest, APracticeGamePlayedByPressesEndsInTheCongratulation) {
    Choose("levelMenu", QStringLiteral("level_0"));
    std::optional<Moves> moves = ClearingMoves(mainWindow->board());
    for (int deal = 0; !moves && deal < 20; ++deal) {
        QTest::mouseClick(Button("startButton"), Qt::LeftButton);
        moves = ClearingMoves(mainWindow->board());
    }
    ASSERT_TRUE(moves.has_value()) << "no practice deal in 20 could be cleared";
    ASSERT_EQ(moves->size(), 6u);

    ModalAnswerer answerer;
    ClearedWatch watch(Session());
    time.now += 30;
    for (const auto& [a, b] : *moves) {
        ASSERT_FALSE(Block(a)->isHidden());
        ASSERT_FALSE(Block(b)->isHidden());
        Press(a, Qt::LeftButton);
        Press(b, Qt::RightButton);
    }
    ASSERT_EQ(answerer.seen.size(), 1u);
    const SeenModal& box = answerer.seen[0];
    EXPECT_EQ(box.className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(box.text, QStringLiteral("おめでとう"));
    EXPECT_EQ(box.title, QStringLiteral("いい"));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_TRUE(box.okButton);
    for (int k = 0; k < 60; ++k)
        EXPECT_TRUE(Block(k)->isHidden()) << k;
    EXPECT_FALSE(mainWindow->findChild<QTimer*>(QStringLiteral("clockTimer"))->isActive());
    ASSERT_TRUE(watch.cleared.has_value());
    EXPECT_EQ(watch.cleared->unranked, UnrankedReason::Practice);  // never ranked
    EXPECT_FALSE(Offered("startMenu", "restart"));
}

using KeyboardGameTest = KeyboardTest;

// From the focused block to block k with the arrows only: down to row 0, which every
// column left in play has, along it, then up; every step must land where a player sees it.
void WalkTo(KeyboardGameTest& t, int k) {
    auto* at = qobject_cast<BlockButton*>(KeyboardTest::Focus());
    ASSERT_NE(at, nullptr) << "the focus is not on the wall";
    for (int r = RowOf(at->Index()); r > 0; --r)
        KeyboardTest::Key(Qt::Key_Down);
    const int c = ColumnOf(at->Index());
    for (int i = c; i != ColumnOf(k); i += ColumnOf(k) > c ? 1 : -1)
        KeyboardTest::Key(ColumnOf(k) > c ? Qt::Key_Right : Qt::Key_Left);
    for (int r = 0; r < RowOf(k); ++r)
        KeyboardTest::Key(Qt::Key_Up);
    ASSERT_EQ(KeyboardTest::Focus(), t.Block(k));
}

TEST_F(KeyboardGameTest, APracticeGamePlayedWithKeysOnlyEndsInTheCongratulation) {
    // "練習" from the menu bar: Alt, the next menu, open it, its first item.
    ASSERT_EQ(Focus(), Button("startButton"));
    Key(Qt::Key_Alt);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(Session().Choices().level, 1);
    ASSERT_EQ(Focus(), Button("startButton"));
    std::optional<Moves> moves = ClearingMoves(mainWindow->board());
    for (int deal = 0; !moves && deal < 20; ++deal) {
        Key(Qt::Key_Space);  // the start button deals again
        moves = ClearingMoves(mainWindow->board());
    }
    ASSERT_TRUE(moves.has_value()) << "no practice deal in 20 could be cleared";

    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Block(0));
    ModalAnswerer answerer;
    answerer.answerWithKeys = true;
    ClearedWatch watch(Session());
    for (size_t m = 0; m < moves->size(); ++m) {
        SCOPED_TRACE(m);
        const auto [a, b] = (*moves)[m];
        WalkTo(*this, a);
        Key(Qt::Key_Space);
        WalkTo(*this, b);
        Key(m % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
        ASSERT_EQ(mainWindow->board().moveCounter == 1, m + 1 == moves->size());
        if (m + 1 < moves->size()) {
            ASSERT_NE(qobject_cast<BlockButton*>(Focus()), nullptr) << "focus left the wall";
        }
    }
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("おめでとう"));
    for (int k = 0; k < 60; ++k)
        EXPECT_TRUE(Block(k)->isHidden()) << k;
    // Nothing is left on the wall; the start button has the focus once the window is
    // active again after the message box.
    EXPECT_EQ(mainWindow->focusWidget(), Button("startButton"));
    ASSERT_TRUE(watch.cleared.has_value());
    EXPECT_EQ(watch.cleared->unranked, UnrankedReason::Practice);
}

// Return held down on the last pair: its repeats close おめでとう and reach the name box of
// the results window, where only a fresh press leaves, with the name the player typed.
TEST_F(KeyboardGameTest, AHeldReturnAtTheLastMoveDoesNotSaveAnEmptyName) {
    LayBoard(7, {{1}, {-1}});  // 初級, one pair left
    auto repeatReturn = [](QWidget& target) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                         true);
        QApplication::sendEvent(&target, &repeat);
    };
    ModalAnswerer answerer;
    bool stayedOpen = false;
    answerer.whileOpen = [&](QWidget& modal) {
        QWidget* focus = modal.focusWidget() != nullptr ? modal.focusWidget() : &modal;
        if (qobject_cast<QMessageBox*>(&modal) != nullptr) {
            repeatReturn(*focus);  // closes the congratulation, as a fresh press would
            return;
        }
        repeatReturn(*focus);
        stayedOpen = modal.isVisible();
        QTest::keyClicks(focus, QStringLiteral("Ken"));
        QTest::keyClick(focus, Qt::Key_Return);
    };
    TabTo(0);
    Key(Qt::Key_Space);
    time.now += 30;
    mainWindow->Tick();
    Block(15)->FocusFromKeyboard();
    Key(Qt::Key_Return);

    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("おめでとう"));
    EXPECT_EQ(answerer.seen[1].className, QStringLiteral("ResultsWindow"));
    EXPECT_TRUE(stayedOpen) << "a repeated Return left the results window";
    QFile ranking(scratch.filePath(QStringLiteral("moji.rnk")));
    ASSERT_TRUE(ranking.open(QIODevice::ReadOnly));
    EXPECT_EQ(ranking.read(12).toHex(' ').toStdString(), "4b 65 6e 20 20 20 20 20 20 20 1e 00")
        << "Ken, 30 seconds";
}

}  // namespace
