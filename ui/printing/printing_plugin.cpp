// The plugin that prints through Qt Print Support, so that the game loads it, and the
// system's printing libraries it pulls in, only when something is first printed.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "ui/printing/plugin_printer.h"

namespace {

PrintOutcome Failed(const QString& problem, const QString& path = QString()) {
    return {PrintOutcome::Result::Failed, problem, QDir::toNativeSeparators(path)};
}

}  // namespace

class PrintingPlugin : public QObject, public PluginPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MOJI_PLUGIN_PRINTER_IID)
    Q_INTERFACES(PluginPrinter)

  public:
    // The dialog offers the system's printers, and "Print to File" for a PDF file.
    PrintOutcome Print(QWidget* parent, QTextDocument& document, const QString& title) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(tr("印刷"));
        ProposePdfFile(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return {PrintOutcome::Result::Cancelled, QString()};
        pdfPrinted_ = printer.outputFileName();
        return PrintOn(printer, document);
    }

    void OfferPdfFile(const QString& path) override { offeredPdf_ = path; }
    QString PdfPrinted() const override { return pdfPrinted_; }

    PrintOutcome PrintToFile(QTextDocument& document, const QString& title,
                             const QString& pdfPath) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return PrintOn(printer, document);
    }

  private:
    // Qt's own dialog proposes a file in the working folder (or the home); a file named on
    // the printer instead would make printing into it the dialog's choice over the printers.
    // The field is there only in that dialog, not in a system's own.
    void ProposePdfFile(QPrintDialog& dialog) const {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (field != nullptr && !offeredPdf_.isEmpty())
            field->setText(QDir::toNativeSeparators(offeredPdf_));
    }

    QString offeredPdf_;
    QString pdfPrinted_;

    // QTextDocument::print says nothing of a file it could not open: the file is tried
    // first, so that the player hears which one and why. The file is named apart from the
    // sentence, for the message to show it on lines of its own.
    PrintOutcome PrintOn(QPrinter& printer, QTextDocument& document) const {
        const QString path = printer.outputFileName();
        if (!path.isEmpty()) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return Failed(tr("次のファイルに書き込めません（%1）。").arg(file.errorString()),
                              path);
        } else if (!printer.isValid()) {
            return Failed(tr("プリンターが見つかりません。"));
        }
        document.print(&printer);
        if (printer.printerState() != QPrinter::Error)
            return {PrintOutcome::Result::Printed, QString()};
        if (path.isEmpty())
            return Failed(tr("プリンター %1 に送れませんでした。").arg(printer.printerName()));
        return Failed(tr("次のファイルに書き込めませんでした。"), path);
    }
};

#include "printing_plugin.moc"
