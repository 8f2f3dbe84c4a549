#include "ui/main_window/window_memory.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSettings>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "ui/look/view_scale.h"
#include "ui/look/window_frame.h"

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kScreenKey = QStringLiteral("window/screen");
const QString kMaximizedKey = QStringLiteral("window/maximized");
const QString kFullScreenKey = QStringLiteral("window/fullScreen");
// The four sides of the frame as the corners of a rectangle, a type QVariant knows.
const QString kFrameKey = QStringLiteral("window/frame");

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

// The frame the window had at the end of the last run, or the one expected before any.
QMargins KeptFrame(const QSettings& settings, const QWidget& window) {
    const QVariant kept = settings.value(kFrameKey);
    if (!kept.canConvert<QRect>())
        return ExpectedFrame(window);
    // A frame of a crafted file is taken no wider than any desktop draws one.
    static constexpr int kWidestSide = 256;
    const QRect sides = kept.toRect();
    auto side = [](int pixels) { return std::clamp(pixels, 0, kWidestSide); };
    return QMargins(side(sides.left()), side(sides.top()), side(sides.right()),
                    side(sides.bottom()));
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
    // Only the normal window's frame is the one it opens with next time.
    if (!window.isFullScreen() && !window.isMaximized() && window.isVisible()) {
        const QMargins m = FrameMargins(window);
        settings.setValue(kFrameKey,
                          QRect(QPoint(m.left(), m.top()), QPoint(m.right(), m.bottom())));
    }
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
    // No larger than the screen, its frame included, and no smaller than the window can be.
    const QRect room = screen->availableGeometry().marginsRemoved(KeptFrame(settings, window));
    QRect place = PlaceOnScreen(*kept, sameScreen, room);
    place.setSize(place.size().expandedTo(window.minimumSize()));
    window.setGeometry(place);
    Qt::WindowStates state = Qt::WindowNoState;
    if (settings.value(kMaximizedKey, false).toBool())
        state |= Qt::WindowMaximized;
    if (settings.value(kFullScreenKey, false).toBool())
        state |= Qt::WindowFullScreen;
    window.setWindowState(state);
}
