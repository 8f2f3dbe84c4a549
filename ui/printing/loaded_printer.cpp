#include "ui/printing/loaded_printer.h"

#include <QCoreApplication>

#include "ui/printing/plugin_printer.h"

LoadedPrinter::LoadedPrinter(const QString& folder)
    : plugin_(QStringLiteral(MOJI_PRINTING_PLUGIN), folder) {}

PrintOutcome LoadedPrinter::Print(QWidget* parent, QTextDocument& document, const QString& title) {
    if (PluginPrinter* printer = plugin_.Load<PluginPrinter>())
        return printer->Print(parent, document, title);
    return {PrintOutcome::Result::Failed,
            QCoreApplication::translate(
                "LoadedPrinter", "%1 を読み込めませんでした（%2）。ゲームを入れ直してください。")
                .arg(plugin_.Path(), plugin_.Reason())};
}
