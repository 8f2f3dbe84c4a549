// The main window's menu 表示: the board drawn a quarter larger or smaller, back at its
// design size, or over the whole screen; the window follows each factor within its screen.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class ClientScale;
class QAction;
class QEvent;
class QFont;
class QMainWindow;
class QMenu;

class ViewMenu : public QObject {
    Q_OBJECT

  public:
    // Adds the menu at the end of the window's menu bar.
    ViewMenu(QMainWindow& window, ClientScale& scale, const QFont& font);

    QMenu* viewMenu = nullptr;      // 表示
    QAction* zoomIn = nullptr;      // 拡大
    QAction* zoomOut = nullptr;     // 縮小
    QAction* actualSize = nullptr;  // 標準の大きさ
    QAction* fullScreen = nullptr;  // 全画面, checked while the window covers the screen

    // Leaves full screen and maximised for the place the window had before, and sizes the
    // window so that its client area holds the board at `factor`; a window whose frame would
    // not fit its screen's free area is cut down to it, and then the board takes the
    // largest factor that fits.
    void ShowAtFactor(double factor);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenu(const QFont& font);
    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    void FullScreenToggled(bool on);
    void NoteFrame();

    QMainWindow& window_;
    ClientScale& scale_;
    // The frame last seen around the window in its normal state: full screen has none, and
    // the one it comes back to is not drawn yet when the window is sized.
    QMargins frame_;
};

// Resizes `window` so that its central widget gets `client`: the menu bar and frame of the
// window come on top, as much as they take now.
void ResizeForClient(QMainWindow& window, const QSize& client);
