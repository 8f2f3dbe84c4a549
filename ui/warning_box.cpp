/*
 * Puts up message boxes over an owner window: ShowWarning holds its caller until the box is
 * closed, while the two record notices go through ShowNotice and return at once.
 */
#include "ui/warning_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/japanese_font.h"

namespace {

// The message boxes are the system's own; they get its usual size.
constexpr double kMessagePointSize = 9;

void ShowNotice(QWidget& owner, const char* name, QMessageBox::Icon icon, const QString& text) {
    // On the heap, as the box outlives this call: closing it deletes it, and so does destroying
    // the owner, its parent.
    auto* box = new QMessageBox(icon, QCoreApplication::translate("GameRecorder", "学習の記録"),
                                text, QMessageBox::Ok, &owner);
    box->setObjectName(QLatin1String(name));
    box->setFont(JapaneseFont(kMessagePointSize));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace

void ShowWarning(QWidget& owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, &owner);
    box.setFont(JapaneseFont(kMessagePointSize));
    box.exec();
}

void ShowRecordDamaged(QWidget& owner) {
    ShowNotice(owner, "recordDamagedNotice", QMessageBox::Information,
               QCoreApplication::translate("GameRecorder",
                                           "学習の記録のファイルが壊れていたので、別の名前で残し、"
                                           "新しい記録を始めました。"));
}

void ShowRecordNotKept(QWidget& owner, const QString& reason) {
    // The reason goes in after translation, so a translated text must keep the %1.
    ShowNotice(
        owner, "recordNotKeptNotice", QMessageBox::Warning,
        QCoreApplication::translate("GameRecorder", "学習の記録を残せません。%1").arg(reason));
}
