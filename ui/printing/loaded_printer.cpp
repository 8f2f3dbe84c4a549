/*
 * Hands each printing to the plugin and keeps the export folder in step with the PDF files
 * printed.
 */
#include "ui/printing/loaded_printer.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/printing/plugin_printer.h"

LoadedPrinter::LoadedPrinter(const QString& folder)
    : plugin_(QStringLiteral(MOJI_PRINTING_PLUGIN), folder) {}

PrintOutcome LoadedPrinter::Print(QWidget* parent, QTextDocument& document, const QString& title) {
    // The proposed file must be offered before Print, which fills the dialog with it.
    if (PluginPrinter* printer = plugin_.Load<PluginPrinter>()) {
        printer->OfferPdfFile(
            QDir(exportFolder_->Start()).filePath(title + QStringLiteral(".pdf")));
        const PrintOutcome outcome = printer->Print(parent, document, title);
        // After a cancelled dialog PdfPrinted still names an earlier printing's file, so only a
        // finished one is remembered.
        if (outcome.result == PrintOutcome::Result::Printed)
            exportFolder_->Remember(printer->PdfPrinted());
        return outcome;
    }
    return {PrintOutcome::Result::Failed,
            QCoreApplication::translate(
                "LoadedPrinter", "%1 を読み込めませんでした（%2）。ゲームを入れ直してください。")
                .arg(plugin_.Path(), plugin_.Reason())};
}
