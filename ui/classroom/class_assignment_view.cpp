/*
 * Shows what a class reading says about assignments, in two places: the note at the window's top
 * and this page's count and table. Show() replaces all three from one ClassReading, so nothing is
 * carried over from the reading before. A negative chosenFolder stands for all folders.
 */
#include "ui/classroom/class_assignment_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSet>
#include <QTableWidget>

#include "play/classroom/class_assignments.h"
#include "play/classroom/visible_text.h"
#include "ui/classroom/class_tables.h"

// Counts pupils, not games: a pupil with three games, two of them cleared, adds one to each
// figure. The folder is part of the key because the same login in two folders counts as two
// pupils.
QString AssignmentCountText(const ClassRace& race) {
    QSet<std::pair<int, QString>> started;
    QSet<std::pair<int, QString>> cleared;
    for (const RaceGame& g : race.games) {
        started.insert({g.folder, g.login});
        if (g.ending == GameEnding::Cleared)
            cleared.insert({g.folder, g.login});
    }
    return ClassAssignmentView::tr("%1 人が始め、%2 人がクリアしました。")
        .arg(started.size())
        .arg(cleared.size());
}

ClassAssignmentView::ClassAssignmentView(bool withClass, QLabel& note, QWidget* parent)
    : QWidget(parent), note_(note) {
    setObjectName(QStringLiteral("assignmentPage"));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("assignmentCount"));
    games_ = MakeClassTable("assignmentGames", RaceHeadings(withClass), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(count_);
    layout->addWidget(games_);
}

// With a year group, each class's line begins with its name.
void ClassAssignmentView::Show(const ClassReading& reading) {
    QStringList lines;
    // Stops at the shorter of the two lists, so a folder without an assignment entry gets no line.
    for (std::size_t f = 0; f < reading.folders.size() && f < reading.assignments.size(); ++f) {
        if (reading.chosenFolder >= 0 && static_cast<int>(f) != reading.chosenFolder)
            continue;
        const QString line =
            AssignmentLookText(reading.assignments[f], reading.folders[f].path, reading.at);
        // The number of all folders decides, so the class's name stays in front even when just one
        // is chosen.
        lines << (reading.folders.size() > 1
                      ? tr("%1：%2").arg(VisibleText(reading.folders[f].name), line)
                      : line);
    }
    note_.setText(lines.join(QLatin1Char('\n')));
    note_.setVisible(!lines.isEmpty());
    // One shown folder with an assignment in force is enough for the count to be given.
    bool inForce = false;
    for (int f = 0; f < static_cast<int>(reading.folders.size()); ++f)
        inForce = inForce || ((reading.chosenFolder < 0 || f == reading.chosenFolder) &&
                              AssignmentInForce(reading, f) != nullptr);
    count_->setText(inForce ? AssignmentCountText(reading.assignmentRace)
                            : tr("いま出ている課題はありません。"));
    // Called with or without an assignment in force, so that rows from an earlier reading do not
    // stay behind.
    ShowAssignmentGames(*games_, reading);
}
