#include "ui/window_memory.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "ui/view_scale.h"
#include "ui/window_frame.h"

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
    const QRect kept = settings.value(kGeometryKey).toRect();
    if (kept.isEmpty())
        return;
    const QScreen* screen = ScreenNamed(settings.value(kScreenKey).toString());
    const bool sameScreen = screen != nullptr;
    if (!sameScreen)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // No larger than the screen, its frame included, and no smaller than the window can be.
    const QRect room = screen->availableGeometry().marginsRemoved(KeptFrame(settings, window));
    QRect place = PlaceOnScreen(kept, sameScreen, room);
    place.setSize(place.size().expandedTo(window.minimumSize()));
    window.setGeometry(place);
    Qt::WindowStates state = Qt::WindowNoState;
    if (settings.value(kMaximizedKey, false).toBool())
        state |= Qt::WindowMaximized;
    if (settings.value(kFullScreenKey, false).toBool())
        state |= Qt::WindowFullScreen;
    window.setWindowState(state);
}
