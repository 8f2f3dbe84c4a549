/*
 * Builds message boxes with a single OK button, in two ways. Warnings and information for a
 * caller's own text live on the stack and hold the caller in exec() until closed. Notices live on
 * the heap, return at once and delete themselves when closed. Either way the font is set and the
 * title fitted before the box appears, because the fitting works by adding a row to the box's
 * layout.
 */
#include "ui/look/warning_box.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/look/japanese_font.h"
#include "ui/look/text_fit.h"

namespace {

// The message boxes are the system's own; they get its usual size.
constexpr double kMessagePointSize = 9;
// A desktop's title bar: the title in a bold face of about 11 pt beside the window's icon
// and its three buttons, each as wide as the bar is high, up to 32 pixels.
constexpr double kTitlePointSize = 11;
constexpr int kTitleBarControls = 4;
constexpr int kTitleBarHeight = 32;
constexpr int kTitleMargins = 16;

void ShowNotice(QWidget& owner, const char* name, QMessageBox::Icon icon, const QString& title,
                const QString& text) {
    // No pointer is kept: the box goes when it is closed, or with its owner if that is destroyed
    // first.
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, &owner);
    box->setObjectName(QLatin1String(name));
    box->setFont(JapaneseFont(kMessagePointSize));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    FitTitle(*box);
    box->show();
}

QString RecordTitle() {
    return QCoreApplication::translate("GameRecorder", "学習の記録");
}

QString ReviewTitle() {
    return QCoreApplication::translate("Review", "復習");
}

void ShowModal(QWidget& owner, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, &owner);
    box.setFont(JapaneseFont(kMessagePointSize));
    FitTitle(box);
    box.exec();
}

}  // namespace

void ShowWarning(QWidget& owner, const QString& title, const QString& text) {
    ShowModal(owner, QMessageBox::Warning, title, text);
}

void ShowInformation(QWidget& owner, const QString& title, const QString& text) {
    ShowModal(owner, QMessageBox::Information, title, text);
}

void ShowRecordDamaged(QWidget& owner) {
    ShowNotice(owner, "recordDamagedNotice", QMessageBox::Information, RecordTitle(),
               QCoreApplication::translate("GameRecorder",
                                           "学習の記録のファイルが壊れていたので、別の名前で残し、"
                                           "新しい記録を始めました。"));
}

// The reason is put in after the translation is looked up, so a translated text must keep its %1.
void ShowRecordNotKept(QWidget& owner, const QString& reason) {
    ShowNotice(
        owner, "recordNotKeptNotice", QMessageBox::Warning, RecordTitle(),
        QCoreApplication::translate("GameRecorder", "学習の記録を残せません。%1").arg(reason));
}

void ShowNothingToReview(QWidget& owner) {
    ShowNotice(owner, "nothingToReviewNotice", QMessageBox::Information, ReviewTitle(),
               QCoreApplication::translate("Review", "今は復習する式がありません。"));
}

void ShowReviewNotRead(QWidget& owner, const QString& reason) {
    ShowNotice(owner, "reviewNotReadNotice", QMessageBox::Warning, ReviewTitle(),
               QCoreApplication::translate("Review",
                                           "学習の記録を読めないので、復習の盤面を配れません。%1")
                   .arg(reason));
}

// Built here rather than through ShowNotice, which shows its box before returning and so leaves no
// moment to set the attribute that keeps the focus where it is.
void ShowAssignmentArrived(QWidget& owner) {
    auto* box = new QMessageBox(
        QMessageBox::Information, QCoreApplication::translate("Assignment", "先生の課題"),
        QCoreApplication::translate(
            "Assignment", "先生の課題が届きました。スタート › 先生の課題 から始められます。"),
        QMessageBox::Ok, &owner);
    box->setObjectName(QStringLiteral("assignmentNotice"));
    box->setFont(JapaneseFont(kMessagePointSize));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setModal(false);
    FitTitle(*box);
    box->show();
}

void FitTitle(QMessageBox& box) {
    QFont face = JapaneseFont(kTitlePointSize);
    face.setBold(true);
    // A title 100 pixels wide asks for 100 + 4 * 32 + 16 = 244 pixels.
    const int width =
        TextWidth(face, box.windowTitle()) + kTitleBarControls * kTitleBarHeight + kTitleMargins;
    // The box takes the width its layout needs; a row of nothing but width widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}
