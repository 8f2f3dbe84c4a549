// The frame the desktop draws around a top-level window (title bar and borders): as the
// platform reports it, or as it is expected before one has been seen.
#pragma once

#include <QMargins>

class QWidget;

// The frame around `window` now, as far as the platform knows it: none before the window
// is shown, while it is full screen, or where the desktop draws none.
QMargins FrameMargins(const QWidget& window);

// The frame a decorated window is expected to get before the desktop has drawn one: the
// style's title bar and border. None for a window asked to go without a frame.
QMargins ExpectedFrame(const QWidget& window);
