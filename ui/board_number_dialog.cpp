#include "ui/board_number_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "generator/numbered_deal.h"
#include "ui/japanese_font.h"

namespace {

constexpr double kPointSize = 9;         // the size of the system's own dialogs
constexpr double kNumberPointSize = 12;  // digits read out and typed by a whole class

}  // namespace

BoardNumberDialog::BoardNumberDialog(Int32 preset, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BoardNumberDialog"));
    setWindowTitle(tr("番号で開始"));
    setFont(JapaneseFont(kPointSize));

    number_ = new QSpinBox(this);
    number_->setObjectName(QStringLiteral("boardNumber"));
    number_->setFont(JapaneseFont(kNumberPointSize));
    number_->setRange(kFirstBoardNumber, kLastBoardNumber);
    number_->setValue(preset);
    // A digit's room to spare, so that six digits never touch the arrows.
    number_->setMinimumWidth(number_->sizeHint().width() +
                             number_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    number_->selectAll();  // typing a number told by someone else replaces the old one

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("盤面の番号（1～999999）"), number_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Int32 BoardNumberDialog::Number() const {
    return number_->value();
}

std::optional<Int32> AskBoardNumber(QWidget* parent, Int32 preset) {
    BoardNumberDialog dialog(preset, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Number();
}
