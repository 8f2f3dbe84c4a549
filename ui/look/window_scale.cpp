#include "ui/look/window_scale.h"

#include <QMargins>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include "ui/help/help_label.h"
#include "ui/look/text_fit.h"
#include "ui/look/view_scale.h"

namespace {

// Where a widget's design is kept on it, taken the first time it is scaled.
constexpr char kDesignRect[] = "mojiDesignRect";
constexpr char kDesignPointSize[] = "mojiDesignPointSize";
constexpr char kDesignMargins[] = "mojiDesignMargins";

template <typename T>
T Design(QWidget& widget, const char* key, const T& now) {
    const QVariant kept = widget.property(key);
    if (kept.isValid())
        return kept.value<T>();
    widget.setProperty(key, QVariant::fromValue(now));
    return now;
}

int Scaled(int pixels, double factor) {
    return static_cast<int>(pixels * factor + 0.5);
}

// A wrapped text breaks into whole lines: at a size rounded up it may need a line more than
// its box holds, and is then shown a pixel smaller, as far as it takes (a pixel over at
// factor 1, as the design face has it, is allowed).
void FitIntoBox(HelpLabel& label, double factor) {
    constexpr double kPixel = 0.75;  // in points at 96 dpi
    constexpr double kSmallest = 6;
    QFont font = label.font();
    const int room = label.height() + ScaledPixels(1, factor);
    while (label.TextHeight() > room && font.pointSizeF() - kPixel >= kSmallest) {
        font.setPointSizeF(font.pointSizeF() - kPixel);
        label.setFont(font);
    }
}

void ScaleFont(QWidget& widget, double factor) {
    const double design = Design(widget, kDesignPointSize, widget.font().pointSizeF());
    QFont font = widget.font();
    font.setPointSizeF(ScaledPointSize(design, factor));
    widget.setFont(FittedToControl(font, widget));
    if (auto* label = qobject_cast<HelpLabel*>(&widget))
        FitIntoBox(*label, factor);
}

void ScaleControl(QWidget& control, double factor) {
    control.setGeometry(ScaledRect(Design(control, kDesignRect, control.geometry()), factor));
    // The four sides as the corners of a rectangle, a type QVariant knows.
    const QMargins m = control.contentsMargins();
    const QRect sides = Design(control, kDesignMargins,
                               QRect(QPoint(m.left(), m.top()), QPoint(m.right(), m.bottom())));
    control.setContentsMargins(Scaled(sides.left(), factor), Scaled(sides.top(), factor),
                               Scaled(sides.right(), factor), Scaled(sides.bottom(), factor));
    // Only a control with a font of its own: the others follow the window's.
    if (control.testAttribute(Qt::WA_SetFont))
        ScaleFont(control, factor);
}

}  // namespace

void ScaleWindow(QWidget& window, double factor) {
    const QRect design = Design(window, kDesignRect, QRect(QPoint(), window.size()));
    window.setFixedSize(ScaledSize(design.size(), factor));
    const double designPointSize = Design(window, kDesignPointSize, window.font().pointSizeF());
    QFont font = window.font();
    font.setPointSizeF(ScaledPointSize(designPointSize, factor));
    window.setFont(font);
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        // A button's caption is fitted like any other text, from a face of its own: the
        // window's at the design size.
        if (qobject_cast<QPushButton*>(control) && !control->testAttribute(Qt::WA_SetFont)) {
            QFont own = font;
            own.setPointSizeF(designPointSize);
            control->setFont(own);
        }
        ScaleControl(*control, factor);
    }
}
