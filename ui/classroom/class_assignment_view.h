// The class window's part on the teacher's assignment: a line on each folder's assignment
// file (what is in force, or why the pupils' games do not take the file and whose it is),
// and, on a page beside the race, who has started and who has cleared it, with every game
// dealt for it as the race shows a board's.
#pragma once

#include <QString>
#include <QWidget>

#include "play/classroom/class_table_texts.h"

class QLabel;
class QTableWidget;

// "7 人が始め、5 人がクリアしました。": the pupils with a game of the assignment, and those
// with one cleared.
QString AssignmentCountText(const ClassRace& race);

class ClassAssignmentView : public QWidget {
    Q_OBJECT

  public:
    // `note` is the line at the window's top, owned by the window; this widget is the page.
    ClassAssignmentView(bool withClass, QLabel& note, QWidget* parent = nullptr);

    void Show(const ClassReading& reading);

  private:
    QLabel& note_;
    QLabel* count_ = nullptr;
    QTableWidget* games_ = nullptr;
};
