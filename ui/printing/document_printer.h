// Prints a laid-out document on a printer the player chooses, or into a PDF file. The
// printing dialog and Qt's printing library live in a plugin loaded when first used, so
// the game's start maps neither; a window that prints is handed one of these.
#pragma once

#include <QString>

#include <utility>

class QTextDocument;
class QWidget;

struct PrintOutcome {
    enum class Result { Printed, Cancelled, Failed };
    PrintOutcome() = default;
    PrintOutcome(Result r, QString why, QString file = QString())
        : result(r), problem(std::move(why)), path(std::move(file)) {}

    Result result = Result::Failed;
    QString problem;  // why it failed, in the player's language; empty otherwise
    QString path;     // the file the problem is about, in the system's separators; or none
};

class DocumentPrinter {
  public:
    virtual ~DocumentPrinter() = default;
    // Asks for the printer (or a PDF file) with `parent` as the dialog's window, then prints
    // `document` page by page, `title` naming the job.
    virtual PrintOutcome Print(QWidget* parent, QTextDocument& document, const QString& title) = 0;
};
