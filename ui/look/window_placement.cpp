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

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    window.setGeometry(KeptWithin(window.geometry(), screen->availableGeometry()));
}
