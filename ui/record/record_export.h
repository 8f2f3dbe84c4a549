// The learning record written out from the statistics window, through the export flow every
// window that exports shares: its three CSV files, refused before a file is chosen when the
// record cannot be read.
#pragma once

#include "ui/export/export_flow.h"

class LearningRecord;
class QWidget;

// Messages over `window`; the dialog opens in `folder`, `chooser` in its place unless it is
// empty.
void ExportLearningRecord(QWidget& window, LearningRecord& record, ExportFolder& folder,
                          const FileChooser& chooser);
