// Where the help and results windows open: centred over the main window; the manual, beside
// it where the screen has room; and a window of its own, such as the class window, with its
// whole frame on the screen.
#pragma once

class QMargins;
class QRect;
class QSize;
class QWidget;

// Moves the top-level `window` (not yet shown) so that its centre lies over the centre of
// `owner`.
void CentreOver(QWidget& window, const QWidget& owner);

// Moves and if need be shrinks the top-level `window` so that it lies within the available
// part of the screen it is on.
void KeepOnScreen(QWidget& window);

// Where a window's inside of `size` goes so that its frame, `frame` around it, lies centred
// in `area`: cut down where the frame would be larger than the area.
QRect CentredWithin(const QSize& size, const QMargins& frame, const QRect& area);

// Moves and if need be shrinks the top-level `window` so that its frame lies within the
// available part of the screen it is on: centred there, or moved in from where it is. The
// frame is the one the platform reports for a window shown, else the one the style leads to
// expect.
void CentreOnScreen(QWidget& window);
void KeepFrameOnScreen(QWidget& window);

// Once the desktop first reports the frame of `window` after it is shown, moves the window
// in as KeepFrameOnScreen does where that frame is not on the screen: some desktops take the
// place asked for as the frame's rather than the inside's, and push the frame's bottom off.
void KeepFrameOnScreenOnceFramed(QWidget& window);

// Where a window of `size` goes beside `owner` (frame included) within `area`: to its right,
// else to its left, top edges level; where neither side is wide enough, centred over it.
// Cut down and moved in so that it lies within `area`.
QRect PlacedBeside(const QSize& size, const QRect& owner, const QRect& area);

// Moves and if need be shrinks the top-level `window` (not shown) to its place beside
// `owner`, its frame, taken to be like the owner's, within the available part of the screen.
void PlaceBeside(QWidget& window, const QWidget& owner);
