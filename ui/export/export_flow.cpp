#include "ui/export/export_flow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "play/export/paths_taken.h"
#include "ui/export/export_folder.h"

namespace {

QString Chosen(QWidget& window, const ExportFlow& flow, ExportFolder& folder,
               const FileChooser& chooser) {
    const QString suggested = QDir(folder.Start()).filePath(flow.suggestedName);
    const QString chosen =
        chooser ? chooser(suggested)
                : QFileDialog::getSaveFileName(
                      &window, flow.dialogTitle, suggested,
                      QCoreApplication::translate("ExportFlow", "CSV ファイル (*.csv)"), nullptr,
                      QFileDialog::DontConfirmOverwrite);
    folder.Remember(chosen);
    return chosen;
}

// Whichever of the names are taken, the player is asked once about all of them.
bool MayReplace(QWidget& window, const QStringList& paths) {
    const QStringList taken = PathsTaken(paths);
    if (taken.isEmpty())
        return true;
    QMessageBox question(QMessageBox::Question, QCoreApplication::translate("ExportFlow", "確認"),
                         ReplaceQuestion(taken), QMessageBox::Ok | QMessageBox::Cancel, &window);
    question.setDefaultButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Ok;
}

// A message box widens up to half the screen, 500 pixels at most, before it wraps its text;
// lines kept within that never make it wrap them anywhere or cut them.
int PathLineWidth(const QWidget& window) {
    const QScreen* screen = window.screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1024;
    return qMin(screenWidth / 2, 500);
}

void ShowMessage(QWidget& window, const QString& title, const ExportWritten& written) {
    QMessageBox box(written.whole ? QMessageBox::Information : QMessageBox::Warning, title,
                    QString(), QMessageBox::Ok, &window);
    box.setTextFormat(Qt::RichText);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label != nullptr ? label->fontMetrics() : box.fontMetrics();
    box.setText(ExportMessageText(written.message, metrics, PathLineWidth(window)));
    box.exec();
}

QStringList Native(const QStringList& paths) {
    QStringList native;
    for (const QString& p : paths)
        native << QDir::toNativeSeparators(p);
    return native;
}

}  // namespace

void RunExport(QWidget& window, const ExportFlow& flow, ExportFolder& folder,
               const FileChooser& chooser) {
    if (flow.refusal) {
        const QString refusal = flow.refusal();
        if (!refusal.isEmpty()) {
            QMessageBox::warning(&window, flow.title, refusal);
            return;
        }
    }
    const QString path = Chosen(window, flow, folder, chooser);
    if (path.isEmpty())
        return;
    const QStringList paths = flow.pathsFor(path);
    if (!MayReplace(window, paths))
        return;
    ShowMessage(window, flow.title, flow.write(paths));
}

QList<ExportPart> AllWritten(const QStringList& paths) {
    return {{QCoreApplication::translate("ExportFlow", "次のファイルに書き出しました。"),
             Native(paths)}};
}

QList<ExportPart> StoppedAt(const QStringList& paths, const QString& failed, const QString& reason,
                            const QStringList& inPlace, const QString& noneChanged) {
    QList<ExportPart> message;
    if (!inPlace.isEmpty())
        message << ExportPart{QCoreApplication::translate("ExportFlow", "書き出したファイル："),
                              Native(inPlace)};
    message << ExportPart{QCoreApplication::translate("ExportFlow", "書き出せなかったファイル："),
                          Native({failed})};
    if (inPlace.isEmpty()) {
        message << ExportPart{reason + QLatin1Char(' ') + noneChanged, {}};
        return message;
    }
    message << ExportPart{reason, {}};
    const qsizetype at = paths.indexOf(failed);
    const QStringList untouched = at < 0 ? QStringList() : paths.mid(at + 1);
    if (!untouched.isEmpty())
        message << ExportPart{QCoreApplication::translate("ExportFlow", "前のままのファイル："),
                              Native(untouched)};
    return message;
}

// English says "is" of one file and "are" of several, Japanese both alike: the texts of
// several files are told apart by a note.
QString ListedNames(const QStringList& names) {
    switch (names.size()) {
        case 1:
            return names[0];
        case 2:
            return QCoreApplication::translate("ExportFlow", "%1 と %2").arg(names[0], names[1]);
        default:
            return QCoreApplication::translate("ExportFlow", "%1、%2 と %3")
                .arg(names[0], names[1], names[2]);
    }
}

QString ReplaceQuestion(const QStringList& taken) {
    QStringList names;
    for (const QString& path : taken)
        names << QFileInfo(path).fileName();
    const QString text =
        names.size() > 1
            ? QCoreApplication::translate("ExportFlow", "%1 はもうあります。置き換えますか？",
                                          "several files")
            : QCoreApplication::translate("ExportFlow", "%1 はもうあります。置き換えますか？");
    return text.arg(ListedNames(names));
}
