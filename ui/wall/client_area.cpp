#include "ui/wall/client_area.h"

#include <QChildEvent>
#include <QEvent>

#include "ui/wall/client_area_accessible.h"

namespace {

QPalette WithEveryColourSet(QPalette palette) {
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            palette.setBrush(group, role, palette.brush(group, role));
        }
    }
    return palette;
}

}  // namespace

ClientArea::ClientArea(const QColor& background, QWidget* parent) : QWidget(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    shared_ = WithEveryColourSet(this->palette());
    InstallClientAreaAccessibility();
}

// A child is polished before it is first shown: it takes the shared palette then, unless
// it was given colours of its own.
void ClientArea::childEvent(QChildEvent* event) {
    if (event->type() == QEvent::ChildPolished && event->child()->isWidgetType()) {
        auto* child = static_cast<QWidget*>(event->child());
        if (!child->testAttribute(Qt::WA_SetPalette))
            child->setPalette(shared_);
    }
    QWidget::childEvent(event);
}

// The desktop's colours changed: the children that shared the palette follow, still sharing.
void ClientArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        const QPalette previous = shared_;
        shared_ = WithEveryColourSet(palette());
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->palette().isCopyOf(previous))
                child->setPalette(shared_);
        }
    }
    QWidget::changeEvent(event);
}
