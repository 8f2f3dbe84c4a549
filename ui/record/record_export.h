// The learning record written out from the statistics window, through the export flow every
// window that exports shares: its three CSV files, refused before a file is chosen when the
// record cannot be read.
#pragma once

#include "ui/export/export_flow.h"

class LearningRecord;
class QWidget;

// Messages over `window`; `chooser` in place of the file dialog unless it is empty.
void ExportLearningRecord(QWidget& window, LearningRecord& record, const FileChooser& chooser);
