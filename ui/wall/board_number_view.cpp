#include "ui/wall/board_number_view.h"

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

namespace {

void ShowSuffix(QWidget& window, const QString& suffix) {
    QString title = window.windowTitle();
    const QString old = window.property(kSuffixProperty).toString();
    if (!old.isEmpty() && title.endsWith(old))
        title.chop(old.size());
    window.setProperty(kSuffixProperty, suffix);
    window.setWindowTitle(title + suffix);
}

}  // namespace

// The ideographic space sets the suffix apart from the title as the title's own parts are.
void ShowBoardNumberInTitle(QWidget& window, Int32 number) {
    ShowSuffix(window, QCoreApplication::translate("BoardNumber", "　No.%1").arg(number));
}

void ShowReviewInTitle(QWidget& window) {
    ShowSuffix(window, QCoreApplication::translate("BoardNumber", "　復習"));
}

void ShowAssignmentInTitle(QWidget& window, Int32 number) {
    QString suffix = QCoreApplication::translate("BoardNumber", "　課題");
    if (number > 0)
        suffix += QCoreApplication::translate("BoardNumber", "　No.%1").arg(number);
    ShowSuffix(window, suffix);
}

QString ReviewNotRankedNote() {
    return QCoreApplication::translate("BoardNumber", "復習の盤面なので順位には入りません");
}
