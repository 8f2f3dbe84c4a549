#include "ui/window_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "ui/view_scale.h"

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kScreenKey = QStringLiteral("window/screen");
const QString kMaximizedKey = QStringLiteral("window/maximized");
const QString kFullScreenKey = QStringLiteral("window/fullScreen");

const QScreen* ScreenNamed(const QString& name) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

}  // namespace

void RememberWindowPlace(QSettings& settings, const QWidget& window) {
    QRect normal = window.normalGeometry();
    if (normal.isEmpty())
        normal = window.geometry();
    settings.setValue(kGeometryKey, normal);
    if (const QScreen* screen = window.screen())
        settings.setValue(kScreenKey, screen->name());
    settings.setValue(kMaximizedKey, window.isMaximized());
    settings.setValue(kFullScreenKey, window.isFullScreen());
}

QRect PlaceOnScreen(const QRect& kept, bool sameScreen, const QRect& area) {
    if (sameScreen)
        return KeptWithin(kept, area);
    QRect place(QPoint(), kept.size().boundedTo(area.size()));
    place.moveCenter(area.center());
    return place;
}

void RestoreWindowPlace(const QSettings& settings, QWidget& window) {
    const QRect kept = settings.value(kGeometryKey).toRect();
    if (kept.isEmpty())
        return;
    const QScreen* screen = ScreenNamed(settings.value(kScreenKey).toString());
    const bool sameScreen = screen != nullptr;
    if (!sameScreen)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // No larger than the screen, and no smaller than the window can be.
    QRect place = PlaceOnScreen(kept, sameScreen, screen->availableGeometry());
    place.setSize(place.size().expandedTo(window.minimumSize()));
    window.setGeometry(place);
    Qt::WindowStates state = Qt::WindowNoState;
    if (settings.value(kMaximizedKey, false).toBool())
        state |= Qt::WindowMaximized;
    if (settings.value(kFullScreenKey, false).toBool())
        state |= Qt::WindowFullScreen;
    window.setWindowState(state);
}
