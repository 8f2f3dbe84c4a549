#include "ui/warning_box.h"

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
