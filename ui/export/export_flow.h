// Writing a window's files out, the same for every window that exports: the file dialog
// with a name suggested in the player's documents, one question about every name already
// taken, the write through the window's service, and the message naming every file written
// or what failed.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Where the first file goes, from the name suggested; an empty answer writes nothing.
using FileChooser = std::function<QString(const QString& suggested)>;

struct ExportWritten {
    bool whole = false;  // every file written
    QString text;        // naming every file written, or what failed and why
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
// dialog asks nothing about a name already taken; the one question covers every file.
void RunExport(QWidget& window, const ExportFlow& flow, const FileChooser& chooser);

// "a", "a と b", "a、b と c": an export has three files at most.
QString ListedNames(const QStringList& names);
// "record.csv と record-pairs.csv はもうあります。置き換えますか？": the file names of every
// path of `taken`, one or more, in their order.
QString ReplaceQuestion(const QStringList& taken);
