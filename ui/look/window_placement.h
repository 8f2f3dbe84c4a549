// Where the help and results windows open: centred over the main window.
#pragma once

class QWidget;

// Moves the top-level `window` (not yet shown) so that its centre lies over the centre of
// `owner`.
void CentreOver(QWidget& window, const QWidget& owner);

// Moves and if need be shrinks the top-level `window` so that it lies within the available
// part of the screen it is on.
void KeepOnScreen(QWidget& window);
