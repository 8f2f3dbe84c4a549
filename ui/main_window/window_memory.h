// The main window's place, size and full-screen state, kept in the settings between runs.
#pragma once

#include <QRect>

class QSettings;
class QWidget;

// Keeps the window's normal place and size (not those of full screen or maximised), the
// screen it stands on, and whether it is maximised or full screen.
void RememberWindowPlace(QSettings& settings, const QWidget& window);

// Before the window is first shown. With nothing kept, or a size no window can have, the
// window keeps the size it has and the desktop places it; otherwise it takes the kept
// place on the kept screen, or centred on the main screen when that one is gone or the
// place lies on no screen, cut down to the screen's free area.
void RestoreWindowPlace(const QSettings& settings, QWidget& window);

// The kept place on a screen whose free area is `area`: on the same screen it is only
// moved in and cut down where it runs out; on another it keeps its size, cut down, and is
// centred.
QRect PlaceOnScreen(const QRect& kept, bool sameScreen, const QRect& area);
