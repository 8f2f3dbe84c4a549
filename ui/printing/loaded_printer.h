// The printer the game hands its windows: the printing plugin, loaded the first time
// something is printed, so that the windows never know of plugins and the game's start maps
// neither Qt's printing library nor the system's.
#pragma once

#include <QString>

#include "ui/export/export_folder.h"
#include "ui/look/plugin_loader.h"
#include "ui/printing/document_printer.h"

class LoadedPrinter : public DocumentPrinter {
  public:
    // The plugin in `folder`; the program's own plugin folder by default.
    explicit LoadedPrinter(const QString& folder = QString());

    // A plugin that cannot be loaded fails the printing, naming its file. "Print to File"
    // proposes the title's PDF file in the export folder, which keeps the folder printed into.
    PrintOutcome Print(QWidget* parent, QTextDocument& document, const QString& title) override;
    // A folder of the printer's own unless it shares the game's exports'.
    void ShareExportFolder(ExportFolder& folder) { exportFolder_ = &folder; }

  private:
    PluginLoader plugin_;
    ExportFolder ownExportFolder_;
    ExportFolder* exportFolder_ = &ownExportFolder_;
};
