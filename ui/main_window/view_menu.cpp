#include "ui/main_window/view_menu.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

#include "ui/look/client_scale.h"
#include "ui/look/view_scale.h"
#include "ui/look/window_frame.h"

ViewMenu::ViewMenu(QMainWindow& window, ClientScale& scale, const QFont& font)
    : QObject(&window), window_(window), scale_(scale), frame_(ExpectedFrame(window)) {
    BuildMenu(font);
    window.installEventFilter(this);
}

void ViewMenu::BuildMenu(const QFont& font) {
    viewMenu = window_.menuBar()->addMenu(tr("表示"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    viewMenu->setFont(font);
    // The keys come from the main window's key table, with every other command's.
    auto add = [this](const char* name, const QString& caption) {
        QAction* action = viewMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    zoomIn = add("zoomIn", tr("拡大"));
    zoomOut = add("zoomOut", tr("縮小"));
    actualSize = add("actualSize", tr("標準の大きさ"));
    viewMenu->addSeparator()->setObjectName(QStringLiteral("fullScreenSeparator"));
    fullScreen = add("fullScreen", tr("全画面"));
    fullScreen->setCheckable(true);

    connect(zoomIn, &QAction::triggered, this, &ViewMenu::ZoomIn);
    connect(zoomOut, &QAction::triggered, this, &ViewMenu::ZoomOut);
    connect(actualSize, &QAction::triggered, this, &ViewMenu::ActualSize);
    connect(fullScreen, &QAction::triggered, this, &ViewMenu::FullScreenToggled);
}

void ViewMenu::ZoomIn() {
    ShowAtFactor(SteppedFactor(scale_.factor(), 1));
}

void ViewMenu::ZoomOut() {
    ShowAtFactor(SteppedFactor(scale_.factor(), -1));
}

void ViewMenu::ActualSize() {
    ShowAtFactor(1.0);
}

void ViewMenu::FullScreenToggled(bool on) {
    Qt::WindowStates state = window_.windowState();
    state.setFlag(Qt::WindowFullScreen, on);
    window_.setWindowState(state);
    fullScreen->setChecked(window_.isFullScreen());  // also where the window stayed as it was
}

void ViewMenu::ShowAtFactor(double factor) {
    const Qt::WindowStates covering = Qt::WindowFullScreen | Qt::WindowMaximized;
    const bool normal = !(window_.windowState() & covering);
    // Taken before the state is left: leaving it changes the window's place only later.
    const QPoint topLeft =
        normal ? window_.geometry().topLeft() : window_.normalGeometry().topLeft();
    const QMargins frame = normal ? FrameMargins(window_) : frame_;
    if (!normal)
        window_.setWindowState(window_.windowState() & ~covering);
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        ResizeForClient(window_, RoomForFactor(DesignClientSize(), factor));
        return;
    }
    // The whole frame stays on the screen's free area; the board takes no larger a factor
    // than the room left there, so that no green is left over.
    const QRect area = screen->availableGeometry();
    const QSize chrome = window_.size() - window_.centralWidget()->size();
    factor = std::min(factor, FactorToFit(area.marginsRemoved(frame).size() - chrome));
    ResizeForClient(window_, RoomForFactor(DesignClientSize(), factor));
    window_.setGeometry(InsideKeptWithin(QRect(topLeft, window_.size()), frame, area));
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::WindowStateChange:
                fullScreen->setChecked(window_.isFullScreen());
                break;
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
                NoteFrame();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ViewMenu::NoteFrame() {
    const Qt::WindowStates other = Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized;
    if (window_.isVisible() && !(window_.windowState() & other))
        frame_ = FrameMargins(window_);
}

void ResizeForClient(QMainWindow& window, const QSize& client) {
    // Twice at most: a menu bar that wraps at the new width takes another height.
    for (int i = 0; i < 2; ++i) {
        const QWidget* central = window.centralWidget();
        const QSize around = window.size() - central->size();
        window.resize(client + around);
        // A hidden window lays out only when asked to; a shown one has laid out already
        // (and asking it again each time costs memory in the main window's layout).
        if (!window.isVisible()) {
            window.layout()->invalidate();
            window.layout()->activate();
        }
        if (central->size() == client)
            return;
    }
}
