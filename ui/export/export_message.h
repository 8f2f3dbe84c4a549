// The message after an export: sentences, each followed by the paths it is about, every path
// on lines of its own that never break inside a file name.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QFontMetrics;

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
