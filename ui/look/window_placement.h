// Where the help and results windows open: centred over the main window; and the manual,
// beside it where the screen has room.
#pragma once

class QRect;
class QSize;
class QWidget;

// Moves the top-level `window` (not yet shown) so that its centre lies over the centre of
// `owner`.
void CentreOver(QWidget& window, const QWidget& owner);

// Moves and if need be shrinks the top-level `window` so that it lies within the available
// part of the screen it is on.
void KeepOnScreen(QWidget& window);

// Where a window of `size` goes beside `owner` (frame included) within `area`: to its right,
// else to its left, top edges level; where neither side is wide enough, centred over it.
// Cut down and moved in so that it lies within `area`.
QRect PlacedBeside(const QSize& size, const QRect& owner, const QRect& area);

// Moves and if need be shrinks the top-level `window` (not shown) to its place beside
// `owner`, its frame, taken to be like the owner's, within the available part of the screen.
void PlaceBeside(QWidget& window, const QWidget& owner);
