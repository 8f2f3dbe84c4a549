#include "ui/window_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QVariant>
#include <QWidget>
#include <optional>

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

// The kept place, when it is one a window can have. Its size is worked out in wide
// integers: a crafted file can give edges whose distance overflows an int, and Qt has
// already wrapped a size that runs past the ends of an int into a huge or negative one.
std::optional<QRect> KeptPlace(const QVariant& value) {
    const QRect kept = value.toRect();
    const qint64 width = qint64{kept.right()} - kept.left() + 1;
    const qint64 height = qint64{kept.bottom()} - kept.top() + 1;
    const auto possible = [](qint64 side) { return side >= 1 && side <= QWIDGETSIZE_MAX; };
    if (!possible(width) || !possible(height))
        return std::nullopt;
    return kept;
}

// Edge by edge, not through QRect::intersects, which takes a rectangle near an int's
// ends for one on the screen.
bool Overlap(const QRect& a, const QRect& b) {
    return qint64{a.left()} <= b.right() && qint64{b.left()} <= a.right() &&
           qint64{a.top()} <= b.bottom() && qint64{b.top()} <= a.bottom();
}

bool OnSomeScreen(const QRect& place) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (Overlap(screen->geometry(), place))
            return true;
    }
    return false;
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
    const std::optional<QRect> kept = KeptPlace(settings.value(kGeometryKey));
    if (!kept)
        return;
    const QScreen* named = ScreenNamed(settings.value(kScreenKey).toString());
    const QScreen* screen = named != nullptr ? named : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // A place that lies on no screen is taken as one whose screen is gone: only its size
    // is kept. Any other lies near a screen, so moving it in stays far from an int's ends.
    const bool sameScreen = named != nullptr && OnSomeScreen(*kept);
    // No larger than the screen, and no smaller than the window can be.
    QRect place = PlaceOnScreen(*kept, sameScreen, screen->availableGeometry());
    place.setSize(place.size().expandedTo(window.minimumSize()));
    window.setGeometry(place);
    Qt::WindowStates state = Qt::WindowNoState;
    if (settings.value(kMaximizedKey, false).toBool())
        state |= Qt::WindowMaximized;
    if (settings.value(kFullScreenKey, false).toBool())
        state |= Qt::WindowFullScreen;
    window.setWindowState(state);
}
