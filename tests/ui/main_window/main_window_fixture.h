// A fresh main window for each test, shown offscreen, with a settable clock, a fixed random
// seed, a ranking file in a scratch directory and an exit that only counts; plus ways to
// find its controls, press its blocks and lay hand-made boards on it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "core/platform/random_source.h"
#include "play/session/game_session.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"
#include "ui/look/client_scale.h"
#include "ui/look/view_scale.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/view_menu.h"
#include "ui/wall/block_button.h"

// Blocks named by kind and cell: "e03" for the expression block at column 0, row 3, "a02"
// for an answer block.
inline std::u16string NameByKind(int c, int r, Int16 tag) {
    return (tag > 0 ? u"e" : u"a") + std::u16string(1, static_cast<char16_t>(u'0' + c)) +
           std::u16string(1, static_cast<char16_t>(u'0' + r));
}

class MainWindowTest : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        mainWindow = std::make_unique<MainWindow>(random, time, scratch.filePath("moji.rnk"));
        mainWindow->SetExitHandler([this] { ++exits; });
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    }

    // A fresh window, for one case of a table.
    void Renew() {
        mainWindow.reset();
        exits = 0;
        SetUp();
    }

    // Sizes the window so that its client area holds the board at `factor` exactly, as a
    // player dragging its frame would, whatever the test screen's size.
    void SetClientFactor(double factor) {
        ResizeForClient(*mainWindow, RoomForFactor(DesignClientSize(), factor));
        QCoreApplication::processEvents();
        ASSERT_DOUBLE_EQ(mainWindow->Scale().factor(), factor);
    }

    BlockButton* Block(int k) const {
        auto* block = mainWindow->findChild<BlockButton*>(QStringLiteral("block_%1").arg(k));
        EXPECT_NE(block, nullptr) << "no block " << k;
        return block;
    }
    QPushButton* Button(const char* name) const {
        auto* button = mainWindow->findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    QAction* Action(const QString& name) const {
        auto* action = mainWindow->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name.toStdString();
        return action;
    }
    QMenu* Menu(const char* name) const {
        auto* menu = mainWindow->findChild<QMenu*>(QLatin1String(name));
        EXPECT_NE(menu, nullptr) << name;
        return menu;
    }

    // Opens the menu as the player does, so that it works out its enabled states, and
    // tells whether the item is offered.
    bool Offered(const char* menuName, const char* item) {
        QMenu* menu = Menu(menuName);
        menu->popup(mainWindow->mapToGlobal(QPoint(10, 10)));
        const bool enabled = Action(QLatin1String(item))->isEnabled();
        menu->hide();
        return enabled;
    }
    // Chooses an item through its opened menu; an item not offered cannot be chosen.
    void Choose(const char* menuName, const QString& item) {
        QMenu* menu = Menu(menuName);
        menu->popup(mainWindow->mapToGlobal(QPoint(10, 10)));
        QAction* action = Action(item);
        EXPECT_TRUE(action->isEnabled()) << item.toStdString() << " is not offered";
        action->trigger();
        menu->hide();
    }

    void Press(int k, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Block(k), button);
    }
    void PressPair(int first, int second) {
        Press(first);
        Press(second);
    }

    // The board in play with blocks laid on it as a deal would leave them (columns of tags
    // from row 0 up, sentinels EMPTY, dealt copies kept, no move), its clock started at the
    // fake time's now, named by `name`; the level of `rows` is chosen for it.
    Board HandMade(Int16 rows, const std::vector<std::vector<Int16>>& columns,
                   BlockNamer name = NameByKind) {
        Session().ChooseLevel(static_cast<Int16>((rows + 1) / 4));
        Board board = mainWindow->board();
        SetUpBoard(board, rows, columns, name);
        board.startSeconds = static_cast<Int32>(time.now);
        return board;
    }
    // Laid through the session, which repaints the wall and runs the clock.
    void LayBoard(Int16 rows, const std::vector<std::vector<Int16>>& columns) {
        Session().LayBoard(HandMade(rows, columns));
    }

    GameSession& Session() const { return mainWindow->Session(); }
    // The operations through which the rules draw on the window.
    WindowOps& Ops() const { return Session().Window(); }

    QTemporaryDir scratch;
    StdRandomSource random{20240601};
    FakeTime time;
    std::unique_ptr<MainWindow> mainWindow;
    int exits = 0;
};

// A board with one move left before it is stuck: taking the pair 5 / -5 at the bottom of
// columns 0 and 1 lets the blocks above fall into their cells and leaves four groups whose
// partners stand two columns apart.
inline const std::vector<std::vector<Int16>> kStuckAfterOneMove = {
    {5, 1, -3}, {-5, 2, -4}, {3, -1}, {4, -2}};
constexpr int kStuckMoveFirst = 0;    // (0, 0)
constexpr int kStuckMoveSecond = 15;  // (1, 0)
