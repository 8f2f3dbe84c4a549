// The text of an export's message as the player reads it: the rich text's paragraphs one a
// line, a path that the box shows on several lines joined again.
#pragma once

#include <QChar>
#include <QString>
#include <QTextDocument>

inline QString PlainMessage(const QString& richText) {
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText().remove(QChar::LineSeparator);
}
