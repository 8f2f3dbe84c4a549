// Writing a window's files out, the same for every window that exports: the file dialog
// with a name suggested in the folder of the run's exports, one question about every name
// already taken, the write through the window's service, and the message naming every file
// written or what failed, each path on lines of its own.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "ui/export/export_message.h"

class ExportFolder;
class QWidget;

// Where the first file goes, from the name suggested; an empty answer writes nothing.
using FileChooser = std::function<QString(const QString& suggested)>;

struct ExportWritten {
    bool whole = false;         // every file written
    QList<ExportPart> message;  // naming every file written, or what failed and why
};

struct ExportFlow {
    QString title;          // the window's, over every message
    QString dialogTitle;    // the file dialog's
    QString suggestedName;  // of the first file
    // Why nothing can be written now, said before a file is chosen; empty when it can be.
    std::function<QString()> refusal;
    // Every file written for the first file chosen, in the order they take their names.
    std::function<QStringList(const QString& chosen)> pathsFor;
    std::function<ExportWritten(const QStringList& paths)> write;
};

// Runs `flow` over `window`: `chooser` in place of the file dialog unless it is empty. The
// dialog opens in `folder`, which keeps the folder chosen. It asks nothing about a name
// already taken; the one question covers every file.
void RunExport(QWidget& window, const ExportFlow& flow, ExportFolder& folder,
               const FileChooser& chooser);

// The message of an export that wrote every file of `paths`.
QList<ExportPart> AllWritten(const QStringList& paths);
// The message of an export that stopped at `failed` for `reason`: the files written before
// it, then it, then the files after it as they were; `noneChanged` said in their place when
// none was written.
QList<ExportPart> StoppedAt(const QStringList& paths, const QString& failed, const QString& reason,
                            const QStringList& inPlace, const QString& noneChanged);

// The question before an export replaces files: every path of `taken`, one or more, in their
// order, under the one sentence.
QList<ExportPart> ReplaceQuestion(const QStringList& taken);
