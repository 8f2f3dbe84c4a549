#include "ui/look/window_placement.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "ui/look/view_scale.h"
#include "ui/look/window_frame.h"

namespace {

// Before a window is shown, or where the desktop draws no frame it reports, the frame is
// taken to be the style's.
QMargins FrameOf(const QWidget& window) {
    const QMargins known = FrameMargins(window);
    return window.isVisible() && !known.isNull() ? known : ExpectedFrame(window);
}

// Watches its window until the platform reports a frame, then leaves: the place it checks
// is the one the window opened at, never one the user dragged it to later.
class FrameWatch : public QObject {
  public:
    explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && window_.isVisible() &&
            (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            !FrameMargins(window_).isNull()) {
            window_.removeEventFilter(this);
            const QScreen* screen = window_.screen();
            if (screen != nullptr && !screen->availableGeometry().contains(window_.frameGeometry()))
                KeepFrameOnScreen(window_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
};

}  // namespace

void CentreOver(QWidget& window, const QWidget& owner) {
    const QPoint centre = owner.geometry().center();
    QRect place(QPoint(0, 0), window.size());
    place.moveCenter(centre);
    // The client area, not the frame: a window not yet shown does not know its frame.
    window.setGeometry(place);
}

// Only the width decides the side: a window taller than the room is cut down wherever it goes.
QRect PlacedBeside(const QSize& size, const QRect& owner, const QRect& area) {
    constexpr int kGap = 8;  // pixels between the two frames
    const auto fits = [&area](const QRect& place) {
        return place.left() >= area.left() && place.right() <= area.right();
    };
    QRect place(QPoint(owner.right() + 1 + kGap, owner.top()), size);
    if (!fits(place)) {
        place.moveRight(owner.left() - 1 - kGap);
        if (!fits(place))
            place.moveCenter(owner.center());
    }
    return KeptWithin(place, area);
}

// A window not yet shown does not know its frame; it will have one like the owner's.
void PlaceBeside(QWidget& window, const QWidget& owner) {
    const QScreen* screen = owner.screen();
    if (screen == nullptr)
        return;
    const QRect outer = owner.frameGeometry();
    const QRect inner = owner.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect place =
        PlacedBeside(window.size().grownBy(frame), outer, screen->availableGeometry());
    window.setGeometry(place.marginsRemoved(frame));
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    window.setGeometry(KeptWithin(window.geometry(), screen->availableGeometry()));
}

QRect CentredWithin(const QSize& size, const QMargins& frame, const QRect& area) {
    QRect outer(QPoint(0, 0), size.grownBy(frame).boundedTo(area.size()));
    outer.moveCenter(area.center());
    return KeptWithin(outer, area).marginsRemoved(frame);
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    window.setGeometry(CentredWithin(window.size(), FrameOf(window), screen->availableGeometry()));
}

void KeepFrameOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    window.setGeometry(
        InsideKeptWithin(window.geometry(), FrameOf(window), screen->availableGeometry()));
}

void KeepFrameOnScreenOnceFramed(QWidget& window) {
    new FrameWatch(window);
}
