/*
 * Remember stores the folder of a chosen file, and Start tests it again at each call, falling back
 * when it has since gone.
 */
#include "ui/export/export_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DocumentsOrHome() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString ExportFolder::Start() const {
    if (!chosen_.isEmpty() && QFileInfo(chosen_).isDir())
        return chosen_;
    return DocumentsOrHome();
}

void ExportFolder::Remember(const QString& chosenFile) {
    // An empty name leaves the earlier folder standing; /a/b.txt makes it /a.
    if (!chosenFile.isEmpty())
        chosen_ = QFileInfo(chosenFile).absolutePath();
}
