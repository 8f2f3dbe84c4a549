/*
 * Builds the dialog for setting an assignment and turns its controls into one. MakeControls
 * creates the widgets and ties the choices to ShowChoice, which greys out what does not apply. OK
 * runs accept(), which checks the time first, then stores the assignment in made_ and only after
 * that closes. The caller reads Made() once the dialog has been accepted.
 */
#include "ui/classroom/assignment_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimeEdit>

#include "core/platform/random_source.h"
#include "generator/deal/numbered_deal.h"
#include "texts/game_words.h"
#include "ui/look/japanese_font.h"

namespace {

constexpr double kPointSize = 9;  // the size of the system's own dialogs
constexpr int kDefaultLevel = 2;  // 初級
constexpr int kHourFromNow = 60 * 60;
// The least width of the kinds' text, in widths of the letter M.
constexpr int kKindsEms = 36;

}  // namespace

// `now` must hold a function: MakeControls already calls it for the proposed time.
AssignmentDialog::AssignmentDialog(const std::vector<DueKind>& classKinds, int preset,
                                   std::function<QDateTime()> now, QWidget* parent)
    : QDialog(parent), classKinds_(classKinds), now_(std::move(now)) {
    setObjectName(QStringLiteral("AssignmentDialog"));
    setWindowTitle(tr("課題を出す"));
    setFont(JapaneseFont(kPointSize));
    MakeControls(preset);
    // The default choice was checked before the toggles were connected, so the first enabled
    // states are set by hand.
    ShowChoice();
}

void AssignmentDialog::MakeControls(int preset) {
    numbered_ = new QRadioButton(tr("番号の盤面"), this);
    numbered_->setObjectName(QStringLiteral("numberedChoice"));
    // The two radio buttons share this dialog as parent, so Qt lets just one of them be checked.
    numbered_->setChecked(true);
    review_ = new QRadioButton(tr("クラスの復習の盤面"), this);
    review_->setObjectName(QStringLiteral("reviewChoice"));
    // With no kinds the choice cannot be picked, so accept() never asks for a review board from an
    // empty list.
    review_->setEnabled(!classKinds_.empty());
    level_ = new QComboBox(this);
    level_->setObjectName(QStringLiteral("level"));
    // Levels 1 to 4 stand at indexes 0 to 3; accept() adds the 1 back, so the order here must
    // stay.
    for (int level = 1; level <= 4; ++level)
        level_->addItem(LevelText(level));
    level_->setCurrentIndex(kDefaultLevel - 1);
    form_ = new QComboBox(this);
    form_->setObjectName(QStringLiteral("form"));
    // Forms count from 0 and kMixedForm is included, so here the index is the form itself.
    for (int form = 0; form <= kMixedForm; ++form)
        form_->addItem(FormText(form));
    number_ = new QSpinBox(this);
    number_->setObjectName(QStringLiteral("number"));
    number_->setRange(kFirstBoardNumber, kLastBoardNumber);
    // Left to setValue, a preset above the range would become the last number instead of the
    // first.
    number_->setValue(IsBoardNumber(preset) ? preset : kFirstBoardNumber);
    newNumber_ = new QCheckBox(tr("新しい番号"), this);
    newNumber_->setObjectName(QStringLiteral("newNumber"));
    clearable_ = new QCheckBox(tr("解ける盤面だけ"), this);
    clearable_->setObjectName(QStringLiteral("clearableOnly"));
    kinds_ = new QLabel(this);
    kinds_->setObjectName(QStringLiteral("reviewKinds"));
    kinds_->setTextFormat(Qt::PlainText);
    kinds_->setWordWrap(true);
    // Room for the four kinds and their errors on a line or two, not a word a line.
    kinds_->setMinimumWidth(kinds_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * kKindsEms);
    kinds_->setText(classKinds_.empty()
                        ? tr("クラスにまだ間違いがないので、復習の盤面は配れません。")
                        : tr("クラスに多い間違い：%1").arg(ClassReviewKindsText(classKinds_)));
    untilOn_ = new QCheckBox(tr("今日のこの時刻まで"), this);
    untilOn_->setObjectName(QStringLiteral("untilOn"));
    // Only a proposal, an hour from now: it counts for nothing until untilOn_ is ticked.
    until_ = new QTimeEdit(now_().time().addSecs(kHourFromNow), this);
    until_->setObjectName(QStringLiteral("until"));
    until_->setDisplayFormat(QStringLiteral("HH:mm"));
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("refusal"));
    QPalette warning = refusal_->palette();
    warning.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    refusal_->setPalette(warning);
    refusal_->hide();

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_);
    numberRow->addWidget(newNumber_);
    numberRow->addStretch();
    auto* untilRow = new QHBoxLayout;
    untilRow->addWidget(untilOn_);
    untilRow->addWidget(until_);
    untilRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("レベル"), level_);
    form->addRow(tr("式の形"), form_);
    form->addRow(tr("盤面番号"), numberRow);
    form->addRow(QString(), clearable_);
    form->addRow(tr("期限"), untilRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("課題を出す"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AssignmentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // toggled, unlike clicked, also tells of the radio button that loses its check when the other
    // is picked. The casts give the braced list the single element type that the loop needs.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(numbered_), static_cast<QAbstractButton*>(review_),
          static_cast<QAbstractButton*>(newNumber_), static_cast<QAbstractButton*>(untilOn_)})
        connect(b, &QAbstractButton::toggled, this, &AssignmentDialog::ShowChoice);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(numbered_);
    layout->addWidget(review_);
    layout->addWidget(kinds_);
    layout->addLayout(form);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size, so it grows by itself when the refusal appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// A class review board takes no number; a new number is drawn only on OK.
void AssignmentDialog::ShowChoice() {
    // Level, form and clearable_ stay enabled throughout, since accept() passes them on for either
    // sort of board.
    const bool numbered = numbered_->isChecked();
    number_->setEnabled(numbered && !newNumber_->isChecked());
    newNumber_->setEnabled(numbered);
    until_->setEnabled(untilOn_->isChecked());
    kinds_->setEnabled(!numbered);
}

// The end time as a moment of today, or an invalid QDateTime when no end is wanted; accept() tells
// the two apart with isValid().
QDateTime AssignmentDialog::Until() const {
    if (!untilOn_->isChecked())
        return QDateTime();
    // The editor still holds the seconds it was opened with though it shows none. Built from hour
    // and minute, 14:30 means 14:30:00, not 14:30:45.
    return QDateTime(now_().date(), QTime(until_->time().hour(), until_->time().minute()));
}

void AssignmentDialog::accept() {
    const QDateTime until = Until();
    // The present moment is refused too. At 14:30:20 an end of 14:30 is already past, and 14:31 is
    // the earliest accepted. Returning here leaves made_ as it was and the dialog open.
    if (until.isValid() && until <= now_()) {
        refusal_->setText(tr("期限には今より後の時刻を入れてください。"));
        refusal_->show();
        return;
    }
    DealChoices choices;
    // Undoes the shift between level and index: index 1 is level 2.
    choices.level = static_cast<Int16>(level_->currentIndex() + 1);
    choices.form = static_cast<Int16>(form_->currentIndex());
    choices.clearableOnly = clearable_->isChecked();
    if (review_->isChecked()) {
        made_ = ClassReviewAssignment(choices, classKinds_, until);
    } else {
        if (newNumber_->isChecked()) {
            StdRandomSource random(QRandomGenerator::system()->generate64());
            // The drawn number goes through the spin box, so that the call below reads a drawn and
            // a typed number alike.
            number_->setValue(DrawBoardNumber(random));
        }
        made_ = NumberedAssignment(choices, number_->value(), until);
    }
    // Last, because this ends the dialog: made_ has to be filled by then.
    QDialog::accept();
}
