// The arithmetic of a window drawn larger or smaller than designed: one factor for every
// place, size, font and gap, the factor that fits a room, and the steps of the zoom.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

constexpr double kSmallestFactor = 0.75;
constexpr double kLargestFactor = 8.0;  // an 8K screen filled by the board
constexpr double kFactorStep = 0.25;    // a quarter of the design size per zoom step

// The main window's client area as designed, in pixels.
QSize DesignClientSize();

// The largest factor at which the designed client area fits into `room`, within the
// smallest and largest factors.
double FactorToFit(const QSize& room);

// `steps` quarters up (positive) or down from `factor`: a factor between two quarters goes
// to the next one in that direction, one that lies on a quarter (within rounding) to the
// one after.
double SteppedFactor(double factor, int steps);

// A designed size at the factor, rounded to whole pixels.
QSize ScaledSize(const QSize& design, double factor);
// The smallest whole-pixel size that holds the designed size at the factor, so that a room
// of this size fits exactly that factor.
QSize RoomForFactor(const QSize& design, double factor);

// A designed rectangle at the factor, moved by `origin`. Its edges are rounded, not its
// size, so that controls that touch as designed still touch; nothing shrinks to nothing.
QRect ScaledRect(const QRect& design, double factor, const QPoint& origin = QPoint());

// Where the designed client area at the factor starts inside `room` so that the spare
// room lies evenly on both sides.
QPoint CentredOrigin(const QSize& room, double factor);

// A designed point size at the factor, rounded to whole pixels at 96 dpi so that a few
// sizes serve every factor; the design sizes themselves are whole pixels.
double ScaledPointSize(double designPointSize, double factor);

// A width in pixels (a frame's ring) at the factor: at least one pixel.
int ScaledPixels(int designPixels, double factor);

// `window` moved, and cut down where it is larger, so that it lies within `area`.
QRect KeptWithin(const QRect& window, const QRect& area);

// Where a window's inside goes so that its frame, `frame` around it, lies within `area`:
// moved in, and cut down where the frame is larger.
QRect InsideKeptWithin(const QRect& inside, const QMargins& frame, const QRect& area);
