/*
 * Takes an export from the button to its closing message, with the steps that differ between
 * exports supplied by the caller in the flow. RunExport goes through refusal, choice of a path,
 * question about files already there, and writing; stopping at any of the first three leaves the
 * write step uncalled. The messages are lists of parts, a sentence with the paths it speaks of,
 * which AllWritten and StoppedAt build for a caller's write step to return.
 */
#include "ui/export/export_flow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "play/export/paths_taken.h"
#include "ui/export/export_folder.h"

namespace {

QString Chosen(QWidget& window, const ExportFlow& flow, ExportFolder& folder,
               const FileChooser& chooser) {
    const QString suggested = QDir(folder.Start()).filePath(flow.suggestedName);
    // The dialog's own overwrite question is off: it would know only the name picked, while
    // pathsFor may turn that into several files. MayReplace asks instead.
    const QString chosen =
        chooser ? chooser(suggested)
                : QFileDialog::getSaveFileName(
                      &window, flow.dialogTitle, suggested,
                      QCoreApplication::translate("ExportFlow", "CSV ファイル (*.csv)"), nullptr,
                      QFileDialog::DontConfirmOverwrite);
    // A cancelled choice reaches Remember too, as an empty path; RunExport tests for it only
    // afterwards.
    folder.Remember(chosen);
    return chosen;
}

QStringList Native(const QStringList& paths) {
    QStringList native;
    for (const QString& p : paths)
        native << QDir::toNativeSeparators(p);
    return native;
}

// Whichever of the names are taken, the player is asked once about all of them.
bool MayReplace(QWidget& window, const QStringList& paths) {
    const QStringList taken = PathsTaken(paths);
    if (taken.isEmpty())
        return true;
    QMessageBox question(QMessageBox::Question, QCoreApplication::translate("ExportFlow", "確認"),
                         QString(), QMessageBox::Ok | QMessageBox::Cancel, &window);
    SetPathsText(question, ReplaceQuestion(taken));
    // Enter pressed without reading leaves the files as they are.
    question.setDefaultButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Ok;
}

void ShowMessage(QWidget& window, const QString& title, const ExportWritten& written) {
    QMessageBox box(written.whole ? QMessageBox::Information : QMessageBox::Warning, title,
                    QString(), QMessageBox::Ok, &window);
    SetPathsText(box, written.message);
    box.exec();
}

}  // namespace

void RunExport(QWidget& window, const ExportFlow& flow, ExportFolder& folder,
               const FileChooser& chooser) {
    // The refusal is optional, and an empty text means go ahead. It is asked first, so that nobody
    // picks a name in vain.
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
    // The question and the writing get this same list, so the player is asked about the very files
    // to be written.
    const QStringList paths = flow.pathsFor(path);
    if (!MayReplace(window, paths))
        return;
    ShowMessage(window, flow.title, flow.write(paths));
}

QList<ExportPart> AllWritten(const QStringList& paths) {
    return {{QCoreApplication::translate("ExportFlow", "次のファイルに書き出しました。"),
             Native(paths)}};
}

// Paths must be in the order of writing, as those after the failed one are reported unchanged:
// with A, B, C, B failed and A in place, A is listed as written, B as failed and C as before.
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
    // Without the test, a failed path not in the list would give -1, and mid(0) would call every
    // file unchanged.
    const qsizetype at = paths.indexOf(failed);
    const QStringList untouched = at < 0 ? QStringList() : paths.mid(at + 1);
    if (!untouched.isEmpty())
        message << ExportPart{QCoreApplication::translate("ExportFlow", "前のままのファイル："),
                              Native(untouched)};
    return message;
}

// English says "is" of one file and "are" of several, Japanese both alike: the text of
// several files is told apart by a note.
QList<ExportPart> ReplaceQuestion(const QStringList& taken) {
    const QString question =
        taken.size() > 1
            ? QCoreApplication::translate(
                  "ExportFlow", "次のファイルはもうあります。置き換えますか？", "several files")
            : QCoreApplication::translate("ExportFlow",
                                          "次のファイルはもうあります。置き換えますか？");
    return {{question, Native(taken)}};
}
