/*
 * Moves top-level windows by working out a client-area rectangle and applying it with
 * setGeometry().
 */
#include "ui/window_placement.h"

#include <algorithm>

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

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
    const QRect room = screen->availableGeometry();
    QRect place = window.geometry();
    // Shrinking comes first: a place larger than the room would give std::clamp a lower bound
    // above its upper one.
    place.setSize(place.size().boundedTo(room.size()));
    // QRect's right() is left + width - 1, hence the + 1: in a room from 0 to 1919, a width of 800
    // allows a left of at most 1120.
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() - place.width() + 1));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() - place.height() + 1));
    window.setGeometry(place);
}
