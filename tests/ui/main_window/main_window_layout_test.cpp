// The main window as the player first sees it: sizes, places, captions, fonts, menus.
#include <QApplication>
#include <QFontInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QTimer>

#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/look/japanese_font.h"
#include "ui/main_window/key_table.h"

namespace {

using LayoutTest = MainWindowTest;

TEST_F(LayoutTest, ClientAreaOpensAtItsDesignSizeDarkGreenBelowTheMenuBar) {
    QWidget* client = mainWindow->centralWidget();
    // Everything here is at factor 1. Three quarters of 597 is 447.75, which gives the minimum
    // width of 448 below, and three quarters of 540 is exactly 405.
    EXPECT_EQ(client->size(), QSize(597, 540));
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_TRUE(client->autoFillBackground());
    EXPECT_GE(client->y(), mainWindow->menuBar()->height());
    // The frame resizes it: smaller down to three quarters, larger without a bound.
    EXPECT_EQ(client->minimumSize(), QSize(448, 405));
    // A widget with no maximum set reports a huge default, so four times the present width is a
    // loose way to tell that no real bound was put on it.
    EXPECT_GT(mainWindow->maximumWidth(), 4 * mainWindow->width());
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Velmora　文字の式(Orvane)"));
}

// The style keeps a drawn button look under the palette's key: buttons with palettes of
// their own would each be drawn from scratch on the first paint.
void ExpectOnePaletteWithTheClientColours(const QWidget& client) {
    // Direct children alone, so that buttons nested deeper in other widgets would not count.
    const QList<QPushButton*> buttons =
        client.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    // The 60 blocks and the four top buttons. ASSERT leaves this helper but not the calling test,
    // and it keeps front() off an empty list.
    ASSERT_EQ(buttons.size(), 64);
    const QPalette& first = buttons.front()->palette();
    for (const QPushButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Equal keys mean the palettes share one set of data. Palettes built separately with the
        // same colours would compare equal with == and still have different keys, so both checks
        // are needed.
        EXPECT_EQ(button->palette().cacheKey(), first.cacheKey());
        // The look the buttons had when they inherited the client's palette.
        EXPECT_EQ(button->palette(), client.palette());
    }
}

TEST_F(LayoutTest, ButtonsShareOnePaletteWithTheClientColours) {
    const QWidget& client = *mainWindow->centralWidget();
    ExpectOnePaletteWithTheClientColours(client);
    // The client's green reaches a block as its Window colour, while the Button colour stays the
    // application's, so the faces are not painted green.
    EXPECT_EQ(Block(0)->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(Block(0)->palette().color(QPalette::Button),
              QApplication::palette().color(QPalette::Button));
}

TEST_F(LayoutTest, ButtonsFollowTheDesktopColoursWhenTheyChange) {
    // The palette belongs to the whole application, so it is kept here and put back at the end;
    // otherwise the dark colours would carry over into later tests.
    const QPalette desktop = QApplication::palette();
    QPalette changed = desktop;
    changed.setColor(QPalette::Button, QColor(40, 40, 40));
    changed.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(changed);
    // Lets events queued by the palette change be handled before the colours are read.
    QCoreApplication::processEvents();

    const QWidget& client = *mainWindow->centralWidget();
    EXPECT_EQ(client.palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(Block(59)->palette().color(QPalette::Button), QColor(40, 40, 40));
    EXPECT_EQ(Button("startButton")->palette().color(QPalette::ButtonText), QColor(230, 230, 230));
    // Sharing must survive the change: updating buttons one by one could give the right colours
    // and yet leave 64 separate palettes.
    ExpectOnePaletteWithTheClientColours(client);

    // Reached even when a check above fails, since EXPECT goes on and an ASSERT in the helper
    // returns from the helper alone.
    QApplication::setPalette(desktop);
    QCoreApplication::processEvents();
}

TEST_F(LayoutTest, TopButtonsStandAtTheirPlacesWithTheirCaptions) {
    struct Case {
        const char* name;
        QRect place;
        QString caption;
    };
    const Case cases[] = {
        {"startButton", {8, 8, 129, 33}, QStringLiteral("スタート：初級")},
        {"formButton", {160, 8, 121, 33}, QStringLiteral("式の形")},
        {"clockButton", {344, 8, 153, 33}, QStringLiteral("Time:  0:00:00")},
        {"exitButton", {512, 8, 73, 33}, QStringLiteral("終了")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton* button = Button(c.name);
        // A geometry is relative to the parent, so this makes the places below client coordinates,
        // with the menu bar's height left out.
        EXPECT_EQ(button->parentWidget(), mainWindow->centralWidget());
        EXPECT_EQ(button->geometry(), c.place);
        EXPECT_EQ(button->text(), c.caption);
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 14.25);
        // This is the family the font asks for, not the face the system finds for it; the Gothic
        // test below looks at that one.
        EXPECT_EQ(button->font().family(), JapaneseFamily());
    }
}

TEST_F(LayoutTest, BlocksTouchInFourColumnsFromRowZeroAtTheBottom) {
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        BlockButton* block = Block(k);
        // Blocks are numbered up each column, 15 to a column. Block 16 is column 1, row 1, so it
        // stands at x = 8 + 146 = 154 and y = 504 - 32 = 472.
        const int c = k / 15;
        const int r = k % 15;
        EXPECT_EQ(block->geometry(), QRect(8 + 146 * c, 504 - 32 * r, 146, 32));
        EXPECT_DOUBLE_EQ(block->font().pointSizeF(), 15.75);
    }
    // The top row of a full column: 504 - 32 * 14 = 56, clear of the start button, whose last
    // pixel row is 8 + 33 - 1 = 40.
    EXPECT_EQ(Block(14)->y(), 56);
    EXPECT_GT(Block(14)->y(), Button("startButton")->geometry().bottom());
    // QRect::right() is the last column inside the rectangle, hence the - 1: column 3 starts at 8
    // + 146 * 3 = 446 and ends at 591, inside the client's 597.
    EXPECT_EQ(Block(59)->geometry().right(), 446 + 146 - 1);
}

TEST_F(LayoutTest, BeforeTheFirstDealBlocksShowTheirNumbersWithALeadingBlank) {
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        BlockButton* block = Block(k);
        EXPECT_EQ(block->text(), QStringLiteral(" %1").arg(k));
        EXPECT_TRUE(block->isVisible());
        EXPECT_FALSE(block->font().bold());
        EXPECT_FALSE(block->font().italic());
        EXPECT_FALSE(block->font().underline());
    }
    // The counter starts at 1, not 0, so it reads 2 after the first move.
    EXPECT_EQ(mainWindow->board().moveCounter, 1);
    EXPECT_EQ(mainWindow->board().hintSecond, -1);
    // Level and rows go together as rows = 4 * level - 1, so level 2 has 7 rows.
    EXPECT_EQ(Session().Choices().level, 2);
    EXPECT_EQ(mainWindow->board().rows, 7);
    EXPECT_FALSE(mainWindow->findChild<QTimer*>(QStringLiteral("clockTimer"))->isActive());
}

TEST_F(LayoutTest, StartButtonHoldsTheFocusAndTabFollowsTheDesignedOrder) {
    // A focus widget is reported only while one of the application's windows is active.
    QApplication::setActiveWindow(mainWindow.get());
    EXPECT_EQ(QApplication::focusWidget(), Button("startButton"));
    std::vector<QWidget*> expected = {Button("startButton"), Button("formButton"),
                                      Button("clockButton")};
    // Tab runs through the blocks by number: up column 0 from the bottom, then up column 1, and so
    // on.
    for (int k = 0; k < 60; ++k)
        expected.push_back(Block(k));
    expected.push_back(Button("exitButton"));
    QWidget* w = expected.front();
    for (std::size_t i = 1; i < expected.size(); ++i) {
        w = w->nextInFocusChain();
        // The focus chain also links widgets that take no focus, which Tab passes over. The walk
        // goes on from the widget found, not the one expected, so a single misplaced button can
        // fail several places.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        EXPECT_EQ(w, expected[i]) << "place " << i << " is " << w->objectName().toStdString();
    }
}

TEST_F(LayoutTest, JapaneseTextIsDrawnInAGothicFace) {
    // Where the design face is missing, a Japanese Gothic stands in; never a box font.
    const QString family = QFontInfo(Button("startButton")->font()).family();
    EXPECT_TRUE(family.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) ||
                family.contains(QStringLiteral("ゴシック")) ||
                family.contains(QStringLiteral("CJK")))
        << family.toStdString();
}

// The keys of an item, as the key table gives them; none for an item without a row.
QList<QKeySequence> TableKeys(const QString& item) {
    // The item is matched by object name, and the first row that fits wins.
    for (int i = 0; i < kKeyTableRows; ++i)
        if (item == QLatin1String(kKeyTable[i].item))
            return KeysOf(kKeyTable[i]);
    // An empty list equals the shortcuts of an action without any, so the menu test also catches
    // an item that has a key the table does not give it.
    return {};
}

TEST_F(LayoutTest, MenusHoldTheirItemsInOrderWithTheTableKeys) {
    struct MenuCase {
        const char* name;
        QString title;
        std::vector<QString> items;  // "-" for a separator
    };
    const MenuCase menus[] = {
        {"startMenu",
         QStringLiteral("スタート"),
         {QStringLiteral("先生の課題"), QStringLiteral("開始"), QStringLiteral("番号で開始…"),
          QStringLiteral("復習"), QStringLiteral("再開"), QStringLiteral("一時停止"),
          QStringLiteral("-"), QStringLiteral("一覧"), QStringLiteral("学習の記録…"),
          QStringLiteral("クラスの記録…"), QStringLiteral("練習プリント…"), QStringLiteral("-"),
          QStringLiteral("終了")}},
        {"levelMenu",
         QStringLiteral("レベル"),
         {QStringLiteral("練習"), QStringLiteral("初級"), QStringLiteral("中級"),
          QStringLiteral("上級"), QStringLiteral("-"), QStringLiteral("解ける盤面だけ")}},
        {"formMenu",
         QStringLiteral("式の形"),
         {QStringLiteral("-3x+2x"), QStringLiteral("5x+7-3x"), QStringLiteral("2x×3"),
          QStringLiteral("12x÷3"), QStringLiteral("すべて")}},
        {"helpMenu",
         QStringLiteral("ヘルプ"),
         {QStringLiteral("サーチ"), QStringLiteral("１つ前"), QStringLiteral("やり直し"),
          QStringLiteral("-"), QStringLiteral("説明"), QStringLiteral("使い方"),
          QStringLiteral("-"), QStringLiteral("間違いを知らせる")}},
    };
    const QList<QAction*> bar = mainWindow->menuBar()->actions();
    // ASSERT, because the loop below indexes the bar by position.
    ASSERT_EQ(bar.size(), 5);  // the fifth, 表示, has keys of its own: see the window's growth
    for (std::size_t m = 0; m < std::size(menus); ++m) {
        const MenuCase& mc = menus[m];
        SCOPED_TRACE(mc.name);
        QMenu* menu = Menu(mc.name);
        EXPECT_EQ(bar[static_cast<int>(m)]->menu(), menu);
        EXPECT_EQ(menu->title(), mc.title);
        // Hidden items and separators are in this list too, so the class items count here although
        // the player does not see them.
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<int>(mc.items.size()));
        for (int i = 0; i < items.size(); ++i) {
            const QString& want = mc.items[static_cast<std::size_t>(i)];
            if (want == QStringLiteral("-")) {
                EXPECT_TRUE(items[i]->isSeparator()) << i;
                continue;
            }
            EXPECT_EQ(items[i]->text(), want);
            EXPECT_EQ(items[i]->shortcuts(), TableKeys(items[i]->objectName()));
            // The class record's item is hidden, and so disabled, without a class folder, and
            // the assignment's without an assignment; this window keeps no learning record,
            // so it has no practice sheet to offer.
            const bool classItem = items[i]->objectName() == QLatin1String("classRecord") ||
                                   items[i]->objectName() == QLatin1String("assignment");
            const bool sheetItem = items[i]->objectName() == QLatin1String("practiceSheet");
            // No menu is opened in this test, and enabled states are worked out on opening. Undo
            // and restart therefore still count as enabled here, though on a fresh board an opened
            // menu does not offer them.
            EXPECT_EQ(items[i]->isEnabled(), !classItem && !sheetItem);
            EXPECT_EQ(items[i]->isVisible(), !classItem);
        }
    }
}

TEST_F(LayoutTest, CheckMarksStartOnBeginnerAndTheFirstForm) {
    // The item numbers start at 0 and the session's levels at 1, so level_1 is checked while the
    // session's level is 2.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(Action(QStringLiteral("level_%1").arg(i))->isChecked(), i == 1) << i;
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(Action(QStringLiteral("form_%1").arg(i))->isChecked(), i == 0) << i;
}

}  // namespace
