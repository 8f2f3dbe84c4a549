// The teacher's class window on a class of hand-made pupils' files in a scratch folder, its
// tables looked up by name, and the text of what it printed read back from PDF.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/pupil_files.h"
#include "ui/classroom/class_window.h"
#include "ui/printing/document_printer.h"

class ClassWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        WriteClass(folder_.path());
    }
    // A window on the folders, its first reading shown whole.
    std::unique_ptr<ClassWindow> Open(DocumentPrinter* printer = nullptr,
                                      QStringList folders = {}) {
        auto window = std::make_unique<ClassWindow>(
            folders.isEmpty() ? QStringList{folder_.path()} : folders, printer);
        window->SetClock(ClassNow);
        window->SetOwnerCheck(OwnedByTester);
        window->SetOwnerName(TesterName);
        QSignalSpy shown(window.get(), &ClassWindow::ReadingShown);
        window->show();
        while (!window->Read() && shown.wait(10000)) {
        }
        EXPECT_TRUE(window->Read());
        return window;
    }
    void WaitForTheNextReading(ClassWindow& w) {
        QSignalSpy shown(&w, &ClassWindow::ReadingShown);
        w.Tick();
        while (!w.Reading().complete && shown.wait(10000)) {
        }
        if (shown.isEmpty()) {
            EXPECT_TRUE(shown.wait(10000));
        }
    }
    QTableWidget& Table(ClassWindow& w, const char* name) {
        auto* table = w.findChild<QTableWidget*>(QLatin1String(name));
        EXPECT_NE(table, nullptr) << name;
        return *table;
    }
    QString Text(ClassWindow& w, const char* table, int row, int column) {
        QTableWidgetItem* item = Table(w, table).item(row, column);
        return item != nullptr ? item->text() : QStringLiteral("(none)");
    }

    QTemporaryDir folder_;
};

inline QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The PDF's text as laid out on the page, one line a row, each run of blanks as one.
inline QStringList PdfRows(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    QStringList rows;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n'))
        if (const QString row = line.simplified(); !row.isEmpty())
            rows << row;
    return rows;
}

// Whether `row` comes after the row `heading` in `rows`.
inline bool RowAfter(const QStringList& rows, const QString& heading, const QString& row) {
    const qsizetype at = rows.indexOf(heading);
    return at >= 0 && rows.indexOf(row, at + 1) > at;
}
