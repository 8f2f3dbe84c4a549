#include "ui/main_window/assignment_offer.h"

#include <QAction>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

#include "play/classroom/assignment_watch.h"
#include "ui/look/warning_box.h"

namespace {

// The notice that an assignment arrived has said what it had to once the pupil deals it, or
// once it is gone: left open it would only cover the wall.
void CloseArrivalNotice(QWidget& window) {
    if (auto* notice = window.findChild<QMessageBox*>(QStringLiteral("assignmentNotice")))
        notice->close();
}

}  // namespace

void FollowAssignment(QWidget& window, QAction& item, AssignmentWatch& watch,
                      std::function<void(const Assignment&)> deal) {
    auto told = std::make_shared<QString>();  // the id of the assignment told last
    QObject::connect(&watch, &AssignmentWatch::OfferChanged, &window,
                     [&window, &item, &watch, told] {
                         const std::optional<Assignment> offered = watch.Offered();
                         item.setVisible(offered.has_value());
                         if (!offered)
                             CloseArrivalNotice(window);
                         if (offered && offered->id != *told) {
                             *told = offered->id;
                             ShowAssignmentArrived(window);
                         }
                     });
    QObject::connect(&item, &QAction::triggered, &window,
                     [&window, &watch, deal = std::move(deal)] {
                         CloseArrivalNotice(window);
                         if (const std::optional<Assignment> offered = watch.Offered())
                             deal(*offered);
                     });
}
