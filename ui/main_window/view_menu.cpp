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
    m6 = window_.menuBar()->addMenu(tr("表示"));
    m6->setObjectName(QStringLiteral("m6"));
    m6->setFont(font);
    // The keys come from the main window's key table, with every other command's.
    auto add = [this](const char* name, const QString& caption) {
        QAction* action = m6->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    m6a = add("m6a", tr("拡大"));
    m6b = add("m6b", tr("縮小"));
    m6c = add("m6c", tr("標準の大きさ"));
    m6->addSeparator()->setObjectName(QStringLiteral("s6"));
    m6d = add("m6d", tr("全画面"));
    m6d->setCheckable(true);

    connect(m6a, &QAction::triggered, this, &ViewMenu::m6a_Click);
    connect(m6b, &QAction::triggered, this, &ViewMenu::m6b_Click);
    connect(m6c, &QAction::triggered, this, &ViewMenu::m6c_Click);
    connect(m6d, &QAction::triggered, this, &ViewMenu::m6d_Click);
}

void ViewMenu::m6a_Click() {
    ShowAtFactor(SteppedFactor(scale_.factor(), 1));
}

void ViewMenu::m6b_Click() {
    ShowAtFactor(SteppedFactor(scale_.factor(), -1));
}

void ViewMenu::m6c_Click() {
    ShowAtFactor(1.0);
}

void ViewMenu::m6d_Click(bool on) {
    Qt::WindowStates state = window_.windowState();
    state.setFlag(Qt::WindowFullScreen, on);
    window_.setWindowState(state);
    m6d->setChecked(window_.isFullScreen());  // also where the window stayed as it was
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
                m6d->setChecked(window_.isFullScreen());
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
