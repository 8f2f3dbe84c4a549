#include "ui/warning_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/japanese_font.h"

namespace {

// The message boxes are the system's own; they get its usual size.
constexpr double kMessagePointSize = 9;

}  // namespace

void ShowWarning(QWidget& owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, &owner);
    box.setFont(JapaneseFont(kMessagePointSize));
    box.exec();
}

void ShowRecordDamaged(QWidget& owner) {
    auto* box = new QMessageBox(
        QMessageBox::Information, QCoreApplication::translate("GameRecorder", "学習の記録"),
        QCoreApplication::translate("GameRecorder",
                                    "学習の記録のファイルが壊れていたので、別の名前で残し、"
                                    "新しい記録を始めました。"),
        QMessageBox::Ok, &owner);
    box->setObjectName(QStringLiteral("recordDamagedNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
