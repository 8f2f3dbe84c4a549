#include "ui/look/view_scale.h"

#include <algorithm>
#include <cmath>

#include "ui/look/twips.h"

namespace {

// How far off a quarter a factor may lie and still count as on it: a room is whole
// pixels, so a fitted factor misses its quarter by up to half a pixel in 540.
constexpr double kOnStep = 0.01;  // in steps

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

double ClampFactor(double factor) {
    return std::clamp(factor, kSmallestFactor, kLargestFactor);
}

}  // namespace

// The client area as designed: 8955 by 8100 twips.
QSize DesignClientSize() {
    return QSize(TwipsToPixels(8955), TwipsToPixels(8100));
}

double FactorToFit(const QSize& room) {
    const QSize design = DesignClientSize();
    const double across = static_cast<double>(room.width()) / design.width();
    const double down = static_cast<double>(room.height()) / design.height();
    return ClampFactor(std::min(across, down));
}

double SteppedFactor(double factor, int steps) {
    const double inSteps = factor / kFactorStep;
    double step = 0;
    if (steps > 0)
        step = std::floor(inSteps + kOnStep) + steps;
    else if (steps < 0)
        step = std::ceil(inSteps - kOnStep) + steps;
    else
        step = std::round(inSteps);
    return ClampFactor(step * kFactorStep);
}

QSize ScaledSize(const QSize& design, double factor) {
    return QSize(Round(design.width() * factor), Round(design.height() * factor));
}

QSize RoomForFactor(const QSize& design, double factor) {
    // Less a hair, so that a size that is whole pixels already is not taken one larger.
    constexpr double kHair = 1e-9;
    return QSize(static_cast<int>(std::ceil(design.width() * factor - kHair)),
                 static_cast<int>(std::ceil(design.height() * factor - kHair)));
}

QRect ScaledRect(const QRect& design, double factor, const QPoint& origin) {
    const int left = Round(design.x() * factor);
    const int top = Round(design.y() * factor);
    int width = Round((design.x() + design.width()) * factor) - left;
    int height = Round((design.y() + design.height()) * factor) - top;
    if (design.width() > 0)
        width = std::max(width, 1);
    if (design.height() > 0)
        height = std::max(height, 1);
    return QRect(origin.x() + left, origin.y() + top, width, height);
}

QPoint CentredOrigin(const QSize& room, double factor) {
    const QSize board = ScaledSize(DesignClientSize(), factor);
    return QPoint(std::max(0, (room.width() - board.width()) / 2),
                  std::max(0, (room.height() - board.height()) / 2));
}

double ScaledPointSize(double designPointSize, double factor) {
    constexpr double kPointsPerPixel = 0.75;  // at 96 dpi
    const double pixels = std::max(1.0, std::round(designPointSize * factor / kPointsPerPixel));
    return pixels * kPointsPerPixel;
}

int ScaledPixels(int designPixels, double factor) {
    return std::max(1, Round(designPixels * factor));
}

QRect KeptWithin(const QRect& window, const QRect& area) {
    QRect kept(window.topLeft(), window.size().boundedTo(area.size()));
    if (kept.right() > area.right())
        kept.moveRight(area.right());
    if (kept.bottom() > area.bottom())
        kept.moveBottom(area.bottom());
    if (kept.left() < area.left())
        kept.moveLeft(area.left());
    if (kept.top() < area.top())
        kept.moveTop(area.top());
    return kept;
}

QRect InsideKeptWithin(const QRect& inside, const QMargins& frame, const QRect& area) {
    return KeptWithin(inside.marginsAdded(frame), area).marginsRemoved(frame);
}
