#include "ui/look/client_scale.h"

#include <QEvent>

#include "ui/look/text_fit.h"
#include "ui/look/view_scale.h"

ClientScale::ClientScale(QWidget& client) : QObject(&client), client_(client) {
    factor_ = FactorToFit(client.size());
    origin_ = CentredOrigin(client.size(), factor_);
    client.installEventFilter(this);
}

QRect ClientScale::Scaled(const QRect& design) const {
    return ScaledRect(design, factor_, origin_);
}

double ClientScale::PointSize(double designPointSize) const {
    return ScaledPointSize(designPointSize, factor_);
}

void ClientScale::Place(QWidget* widget, const QRect& design, double designPointSize) {
    entries_.push_back({widget, design, designPointSize});
    // At factor 1 the widget already has its design font.
    PlaceEntry(entries_.back(), factor_ != 1.0);
}

bool ClientScale::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &client_ && event->type() == QEvent::Resize)
        Follow();
    return QObject::eventFilter(watched, event);
}

void ClientScale::Follow() {
    const double factor = FactorToFit(client_.size());
    const bool changed = factor != factor_;
    factor_ = factor;
    origin_ = CentredOrigin(client_.size(), factor_);
    for (const Entry& entry : entries_)
        PlaceEntry(entry, changed);
    if (changed)
        emit FactorChanged(factor_);
    emit Followed();
}

void ClientScale::PlaceEntry(const Entry& entry, bool fonts) const {
    QWidget* widget = entry.widget.data();
    if (widget == nullptr)
        return;
    const QRect place = Scaled(entry.design);
    if (widget->geometry() != place)
        widget->setGeometry(place);
    if (fonts && entry.pointSize > 0)
        ScaleFont(*widget, entry.pointSize);
}

// The widget's own font with its marks, at the size for the factor; a text that does not
// fit at that size is shown smaller, as at factor 1.
void ClientScale::ScaleFont(QWidget& widget, double designPointSize) const {
    QFont font = widget.font();
    font.setPointSizeF(PointSize(designPointSize));
    widget.setFont(FittedToControl(font, widget));
}
