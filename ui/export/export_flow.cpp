#include "ui/export/export_flow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "play/export/paths_taken.h"

namespace {

QString Chosen(QWidget& window, const ExportFlow& flow, const FileChooser& chooser) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(flow.suggestedName);
    if (chooser)
        return chooser(suggested);
    return QFileDialog::getSaveFileName(
        &window, flow.dialogTitle, suggested,
        QCoreApplication::translate("ExportFlow", "CSV ファイル (*.csv)"), nullptr,
        QFileDialog::DontConfirmOverwrite);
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

}  // namespace

void RunExport(QWidget& window, const ExportFlow& flow, const FileChooser& chooser) {
    if (flow.refusal) {
        const QString refusal = flow.refusal();
        if (!refusal.isEmpty()) {
            QMessageBox::warning(&window, flow.title, refusal);
            return;
        }
    }
    const QString path = Chosen(window, flow, chooser);
    if (path.isEmpty())
        return;
    const QStringList paths = flow.pathsFor(path);
    if (!MayReplace(window, paths))
        return;
    const ExportWritten written = flow.write(paths);
    if (written.whole)
        QMessageBox::information(&window, flow.title, written.text);
    else
        QMessageBox::warning(&window, flow.title, written.text);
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
