// A message that names files, as the export's question and its message after: sentences, each
// followed by the paths it is about, every path on lines of its own that never break inside a
// file name.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QMessageBox;

struct ExportPart {
    QString sentence;
    QStringList paths;  // under the sentence, one a line, in the system's separators
};

// Rich text for a message box: every path a paragraph of its own that never wraps. A path
// wider than `lineWidth` in `metrics` is put on several lines at its separators, its file
// name whole on the last, the lines after its first hanging further in.
QString ExportMessageText(const QList<ExportPart>& parts, const QFontMetrics& metrics,
                          int lineWidth);

// The lines a path is shown on, within `lineWidth` where its folders allow.
QStringList PathLines(const QString& path, const QFontMetrics& metrics, int lineWidth);

// Sets `parts` as the rich text of `box`, laid out for its label's font within the width a
// message box reaches before it wraps, on the screen of the box's window.
void SetPathsText(QMessageBox& box, const QList<ExportPart>& parts);
