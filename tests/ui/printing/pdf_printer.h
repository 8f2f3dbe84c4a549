// A printer for tests that prints what it is given into a PDF file through Qt Gui's own PDF
// writer, with no printing library and no dialog, and the text of a PDF read back page by
// page as pdftotext lays it out.
#pragma once

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>

#include "ui/printing/document_printer.h"

class PdfPrinter : public DocumentPrinter {
  public:
    // What each Print answers after printing; Cancelled and Failed print nothing.
    PrintOutcome answer{PrintOutcome::Result::Printed, QString()};
    int calls = 0;
    QString title;
    QWidget* parent = nullptr;
    QPageSize pageSize{QPageSize::A4};

    QString Path() const { return dir_.filePath(QStringLiteral("printed.pdf")); }

    PrintOutcome Print(QWidget* over, QTextDocument& document, const QString& name) override {
        ++calls;
        parent = over;
        title = name;
        if (answer.result == PrintOutcome::Result::Printed) {
            QPdfWriter writer(Path());
            writer.setPageSize(pageSize);
            writer.setTitle(name);
            document.print(&writer);
        }
        return answer;
    }

  private:
    QTemporaryDir dir_;
};

inline QString RunPoppler(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    EXPECT_TRUE(run.waitForFinished(10000)) << program.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The text of page `page` of the PDF at `path`, its columns kept apart by spaces.
inline QString PdfPageText(const QString& path, int page) {
    const QString number = QString::number(page);
    return RunPoppler(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                       QStringLiteral("-l"), number, path, QStringLiteral("-")});
}

inline int PdfPageCount(const QString& path) {
    const QString info = RunPoppler(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}
