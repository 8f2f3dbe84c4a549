#include "ui/export/export_message.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace {

QString SentenceParagraph(const QString& sentence, bool first) {
    return QStringLiteral("<p style=\"margin:0; margin-top:%1px;\">%2</p>")
        .arg(first ? 0 : 6)
        .arg(sentence.toHtmlEscaped());
}

// A message box's label wraps its text at any character Qt may break at, '/' and '-' and
// between Japanese letters among them; only a paragraph that does not wrap keeps a path
// whole. Its lines after the first hang further in.
QString PathParagraph(const QStringList& lines, int indent) {
    QStringList escaped;
    for (const QString& line : lines)
        escaped << line.toHtmlEscaped();
    return QStringLiteral(
               "<p style=\"margin:0; margin-left:%1px; text-indent:-%2px; white-space:pre;\">"
               "%3</p>")
        .arg(2 * indent)
        .arg(indent)
        .arg(escaped.join(QStringLiteral("<br>")));
}

// The folders of `path` each with the separator after it, then its file name.
QStringList Pieces(const QString& path) {
    const QChar separator = QDir::separator();
    QStringList pieces;
    qsizetype from = 0;
    for (qsizetype at = path.indexOf(separator); at >= 0; at = path.indexOf(separator, from)) {
        pieces << path.mid(from, at + 1 - from);
        from = at + 1;
    }
    pieces << path.mid(from);
    return pieces;
}

// A message box widens up to half the screen, 500 pixels at most, before it wraps its text;
// lines kept within that never make it wrap them anywhere or cut them.
int PathLineWidth(const QWidget& box) {
    const QWidget& window = box.parentWidget() != nullptr ? *box.parentWidget()->window() : box;
    const QScreen* screen = window.screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1024;
    return qMin(screenWidth / 2, 500);
}

}  // namespace

QStringList PathLines(const QString& path, const QFontMetrics& metrics, int lineWidth) {
    if (metrics.horizontalAdvance(path) <= lineWidth)
        return {path};
    QStringList pieces = Pieces(path);
    const QString fileName = pieces.takeLast();
    QStringList lines;
    for (const QString& piece : pieces) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + piece) <= lineWidth)
            lines.last() += piece;
        else
            lines << piece;
    }
    lines << fileName;
    lines.removeAll(QString());
    return lines;
}

QString ExportMessageText(const QList<ExportPart>& parts, const QFontMetrics& metrics,
                          int lineWidth) {
    const int indent = metrics.horizontalAdvance(QStringLiteral("MM"));
    QString html;
    for (const ExportPart& part : parts) {
        if (!part.sentence.isEmpty())
            html += SentenceParagraph(part.sentence, html.isEmpty());
        for (const QString& path : part.paths)
            html += PathParagraph(PathLines(path, metrics, lineWidth - 2 * indent), indent);
    }
    return html;
}

void SetPathsText(QMessageBox& box, const QList<ExportPart>& parts) {
    box.setTextFormat(Qt::RichText);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label != nullptr ? label->fontMetrics() : box.fontMetrics();
    box.setText(ExportMessageText(parts, metrics, PathLineWidth(box)));
}
