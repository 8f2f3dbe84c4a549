#include "ui/main_window/board_number_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "generator/deal/numbered_deal.h"
#include "ui/look/japanese_font.h"

namespace {

constexpr double kPointSize = 9;         // the size of the system's own dialogs
constexpr double kNumberPointSize = 12;  // digits read out and typed by a whole class

// Digits only, as many as are typed: a number too long is refused with the range, never
// cut to one that fits, which would deal another board without a word.
QLineEdit* NumberBox(Int32 preset, QWidget* parent) {
    auto* box = new QLineEdit(QString::number(preset), parent);
    box->setObjectName(QStringLiteral("boardNumber"));
    box->setFont(JapaneseFont(kNumberPointSize));
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    box->setInputMethodHints(Qt::ImhDigitsOnly);
    // Room for seven digits, so that the one too many still shows.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    box->selectAll();  // typing a number told by someone else replaces the old one
    return box;
}

std::optional<Int32> BoardNumberIn(const QString& text) {
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || !IsBoardNumber(number))
        return std::nullopt;
    return static_cast<Int32>(number);
}

}  // namespace

BoardNumberDialog::BoardNumberDialog(Int32 preset, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BoardNumberDialog"));
    setWindowTitle(tr("番号で開始"));
    setFont(JapaneseFont(kPointSize));

    box_ = NumberBox(preset, this);
    refusal_ = new QLabel(tr("1 から 999999 までの番号を入れてください。"), this);
    refusal_->setObjectName(QStringLiteral("boardNumberRange"));
    QPalette warning = refusal_->palette();
    warning.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    refusal_->setPalette(warning);
    refusal_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &BoardNumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("盤面の番号（1～999999）"), box_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BoardNumberDialog::accept() {
    const std::optional<Int32> number = BoardNumberIn(box_->text());
    if (!number) {
        refusal_->show();
        box_->selectAll();
        box_->setFocus();
        return;
    }
    number_ = *number;
    QDialog::accept();
}

std::optional<Int32> AskBoardNumber(QWidget* parent, Int32 preset) {
    BoardNumberDialog dialog(preset, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Number();
}
