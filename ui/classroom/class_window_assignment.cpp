// The class window's assignment: set in or taken back from the classes chosen, written apart
// from the window's thread, and the folders read again once that is done.
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "play/classroom/assignment_writing_apart.h"
#include "play/classroom/class_assignments.h"
#include "ui/classroom/class_assignment_view.h"
#include "ui/classroom/class_window.h"

// The class chosen, or every class of the year group.
QStringList ClassWindow::ChosenFolders() const {
    const int chosen = classChoice_->currentIndex() - 1;
    return chosen >= 0 && chosen < folders_.size() ? QStringList{folders_[chosen]} : folders_;
}

void ClassWindow::SetAssignmentClicked() {
    const std::optional<Assignment> made =
        askAssignment_(ClassReviewKinds(shown_), board_->value());
    if (!made)
        return;
    raceTabs_->setCurrentWidget(assignment_);
    WriteAssignment([folders = ChosenFolders(), a = *made] { return SetAssignmentIn(folders, a); });
}

void ClassWindow::WithdrawAssignmentClicked() {
    WriteAssignment([folders = ChosenFolders()] { return WithdrawAssignmentFrom(folders); });
}

// One writing at a time: the buttons wait for it.
void ClassWindow::WriteAssignment(std::function<QStringList()> write) {
    setAssignmentButton_->setEnabled(false);
    withdrawAssignmentButton_->setEnabled(false);
    WriteApart(*this, std::move(write),
               [this](const QStringList& failed) { AssignmentWritten(failed); });
}

// The folders are read again at once, so that the window shows what they hold after it; a
// folder that took nothing is said so.
void ClassWindow::AssignmentWritten(const QStringList& failed) {
    setAssignmentButton_->setEnabled(true);
    withdrawAssignmentButton_->setEnabled(true);
    Tick();
    emit AssignmentWrittenOut();
    if (!failed.isEmpty())
        Warn(failed.join(QLatin1Char('\n')));
}
