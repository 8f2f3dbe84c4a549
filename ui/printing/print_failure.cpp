/*
 * Shows a failed printing as a plain warning, or in a box of its own when a file is to be named.
 */
#include "ui/printing/print_failure.h"

#include <QMessageBox>

#include "ui/export/export_message.h"
#include "ui/look/japanese_font.h"
#include "ui/look/warning_box.h"
#include "ui/printing/document_printer.h"

namespace {

// The size of the game's other message boxes.
constexpr double kMessagePointSize = 9;

}  // namespace

void ShowPrintFailure(QWidget& owner, const QString& title, const QString& text,
                      const PrintOutcome& failed) {
    if (failed.path.isEmpty()) {
        ShowWarning(owner, title, text);
        return;
    }
    // The box starts without text because SetPathsText is given the sentence and the path
    // together.
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok, &owner);
    box.setFont(JapaneseFont(kMessagePointSize));
    SetPathsText(box, {{text, {failed.path}}});
    FitTitle(box);
    box.exec();
}
