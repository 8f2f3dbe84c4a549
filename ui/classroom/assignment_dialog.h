// The teacher's dialog 「課題を出す」: a numbered board (level, form, number or a new one drawn
// on OK, 解ける盤面だけ) or the class's review board (its level and form, the class's
// commonest kinds and errors shown), and optionally a time today it ends at. OK makes the
// assignment with a new id; a time already past is refused and the dialog stays open.
#pragma once

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

#include "play/classroom/class_assignments.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

class AssignmentDialog : public QDialog {
    Q_OBJECT

  public:
    // `classKinds`, the class's commonest kinds (none: no class review board can be dealt);
    // `now`, the clock the time is read against; the board `preset` (the race's) at first.
    AssignmentDialog(const std::vector<DueKind>& classKinds, int preset,
                     std::function<QDateTime()> now, QWidget* parent = nullptr);

    // The assignment made by OK; none before.
    const std::optional<Assignment>& Made() const { return made_; }

    void accept() override;

  private:
    void MakeControls(int preset);
    void ShowChoice();
    QDateTime Until() const;

    std::vector<DueKind> classKinds_;
    std::function<QDateTime()> now_;
    std::optional<Assignment> made_;
    QRadioButton* numbered_ = nullptr;
    QRadioButton* review_ = nullptr;
    QComboBox* level_ = nullptr;
    QComboBox* form_ = nullptr;
    QSpinBox* number_ = nullptr;
    QCheckBox* newNumber_ = nullptr;
    QCheckBox* clearable_ = nullptr;
    QLabel* kinds_ = nullptr;
    QCheckBox* untilOn_ = nullptr;
    QTimeEdit* until_ = nullptr;
    QLabel* refusal_ = nullptr;
};
