// The main window with its keyboard focus live, and a player's keys: they go where the
// keyboard focus is, as on a real desktop.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "tests/ui/main_window/main_window_fixture.h"

class KeyboardTest : public MainWindowTest {
  public:
    void SetUp() override {
        MainWindowTest::SetUp();
        QApplication::setActiveWindow(mainWindow.get());
    }

    // A key pressed and released on whatever holds the focus (an open menu first).
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key), modifiers);
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }

    // Offscreen, a menu opened and closed by a test takes the activation from the window
    // once its events are handled, which never happens on a desktop: the window is made
    // active again, as the player's window is when the player types into it.
    void Activate() {
        QApplication::processEvents();
        mainWindow->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return QGuiApplication::focusWindow() == mainWindow->windowHandle(); }));
    }

    // The focus put on block k as Tab would bring it there.
    void TabTo(int k) { Block(k)->setFocus(Qt::TabFocusReason); }
};
