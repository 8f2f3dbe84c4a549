#include "ui/look/window_placement.h"

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "ui/look/view_scale.h"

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
