// Where the help and results windows open: centred over the main window.
#pragma once

class QWidget;

// Moves the top-level `window` (not yet shown) so that its centre lies over the centre of
// `owner`.
void CentreOver(QWidget& window, const QWidget& owner);
