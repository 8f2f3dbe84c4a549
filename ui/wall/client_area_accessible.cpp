#include "ui/wall/client_area_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QWidgetList>

namespace {

// Qt lists hidden child widgets too, only marked invisible; the wall hides most of its
// blocks as a game goes on, and a screen reader should not step through empty cells.
class ClientAreaAccessible : public QAccessibleWidget {
  public:
    explicit ClientAreaAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return static_cast<int>(ShownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = ShownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(ShownChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

  private:
    // The children are listed in their stacking order, lowest first, so a cover comes
    // after everything it covers.
    QWidgetList ShownChildren() const {
        QWidgetList shown;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w == nullptr || w->isWindow() || w->isHidden())
                continue;
            if (w->property(kCoversBeneathProperty).toBool())
                shown.removeIf(
                    [w](QWidget* below) { return below->geometry().intersects(w->geometry()); });
            shown.append(w);
        }
        return shown;
    }
};

QAccessibleInterface* MakeClientAreaAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ClientArea") && object != nullptr && object->isWidgetType())
        return new ClientAreaAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallClientAreaAccessibility() {
    QAccessible::installFactory(MakeClientAreaAccessible);
}
