/*
 * Measures a window's frame as the difference between its outer and inner rectangles, or estimates
 * it from the style's metrics.
 */
#include "ui/look/window_frame.h"

#include <QRect>
#include <QStyle>
#include <QWidget>

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

QMargins ExpectedFrame(const QWidget& window) {
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QStyle* style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // The border runs above the title bar too: a title of 24 and a border of 4 give 28 at the top.
    return QMargins(border, title + border, border, border);
}
