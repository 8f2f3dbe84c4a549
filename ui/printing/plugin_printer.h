// What the printing plugin offers the game: a document printed on the printer the player
// chooses, and the same without asking, into a PDF file, as the dialog's "Print to File"
// does.
#pragma once

#include <QString>
#include <QtPlugin>

#include "ui/printing/document_printer.h"

class PluginPrinter : public DocumentPrinter {
  public:
    // The file the dialog's "Print to File" proposes from the next Print on.
    virtual void OfferPdfFile(const QString& path) = 0;
    // The PDF file the last Print printed into; empty after printing on a printer.
    virtual QString PdfPrinted() const = 0;
    // Prints `document` into the PDF file at `pdfPath`, `title` naming it; a file that
    // cannot be written fails, naming it.
    virtual PrintOutcome PrintToFile(QTextDocument& document, const QString& title,
                                     const QString& pdfPath) = 0;
};

// The game and the plugin are built together from one tree; the number follows any change
// of the calls above and of DocumentPrinter's.
#define MOJI_PLUGIN_PRINTER_IID "org.velmora.moji.PluginPrinter/3"
Q_DECLARE_INTERFACE(PluginPrinter, MOJI_PLUGIN_PRINTER_IID)
