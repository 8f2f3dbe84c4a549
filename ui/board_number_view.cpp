#include "ui/board_number_view.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace {

// The suffix last added, kept on the window so that the next one replaces it even when
// the title in front has changed in between (another language, say).
const char kSuffixProperty[] = "boardNumberSuffix";

}  // namespace

QString BoardNumberText(Int32 number) {
    return QCoreApplication::translate("BoardNumber", "No.%1").arg(number);
}

void ShowBoardNumberInTitle(QWidget& window, Int32 number) {
    QString title = window.windowTitle();
    const QString old = window.property(kSuffixProperty).toString();
    if (!old.isEmpty() && title.endsWith(old))
        title.chop(old.size());
    // The ideographic space sets the number apart from the title as the title's own parts are.
    const QString suffix = QCoreApplication::translate("BoardNumber", "　No.%1").arg(number);
    window.setProperty(kSuffixProperty, suffix);
    window.setWindowTitle(title + suffix);
}
