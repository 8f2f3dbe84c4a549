#include "ui/classroom/class_printout.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextDocument>

#include "play/classroom/class_table_texts.h"
#include "ui/classroom/class_tables.h"
#include "ui/look/japanese_font.h"

namespace {

constexpr double kPrintPointSize = 9;

QString Tr(const char* text) {
    return QCoreApplication::translate("ClassWindow", text);
}

QString Cell(const char* tag, const QString& text, const QString& attributes = QString()) {
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(QLatin1String(tag), attributes, text.toHtmlEscaped());
}

QString Row(const char* tag, const QStringList& cells, const QStringList& colours = {}) {
    QString row = QStringLiteral("<tr>");
    for (int i = 0; i < cells.size(); ++i) {
        // A name is never broken over two lines.
        QString attributes = i == 0 ? QStringLiteral(" style=\"white-space: nowrap\"") : QString();
        if (i < colours.size() && !colours[i].isEmpty())
            attributes += QStringLiteral(" bgcolor=\"%1\"").arg(colours[i]);
        row += Cell(tag, cells[i], attributes);
    }
    return row + QStringLiteral("</tr>");
}

// The name, then the columns from `from` to before `to`.
QStringList Columns(const QStringList& all, int from, int to) {
    return QStringList{all[0]} + all.mid(from, to - from);
}

// The figures and the kinds go in two tables, one under the other, so that each fits the
// width of an upright page.
QString Table(const ClassReading& reading, int from, int to) {
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    table += Row("th", Columns(ClassTableHeadings(), from, to));
    for (const PupilFigures& p : reading.pupils) {
        QStringList colours{QString()};
        for (int column = from; column < to; ++column) {
            const int kind = column - kFirstKindColumn;
            const KindShare* share = kind >= 0 ? &p.kinds[static_cast<std::size_t>(kind)] : nullptr;
            colours << (share != nullptr && share->Tried() ? ShareColour(share->Right()).name()
                                                           : QString());
        }
        table += Row("td", Columns(ClassTableCells(p), from, to), colours);
    }
    return table + QStringLiteral("</table>");
}

QString SkippedPart(const std::vector<SkippedFile>& skipped) {
    if (skipped.empty())
        return QString();
    QString part = Cell("h3", Tr(QT_TRANSLATE_NOOP("ClassWindow", "読めなかったファイル")));
    part += QStringLiteral("<ul>");
    for (const SkippedFile& s : skipped)
        part += Cell("li", s.file + QStringLiteral(": ") + PupilFileFaultText(s.fault));
    return part + QStringLiteral("</ul>");
}

}  // namespace

void LayOutClassTable(QTextDocument& document, const ClassReading& reading, const QString& folder,
                      const QDate& day) {
    document.setDefaultFont(JapaneseFont(kPrintPointSize));
    QString html = Cell("h2", Tr(QT_TRANSLATE_NOOP("ClassWindow", "クラスの記録")));
    html += Cell(
        "p", QDir::toNativeSeparators(folder) + QStringLiteral("　") + day.toString(Qt::ISODate));
    const int columns = static_cast<int>(ClassTableHeadings().size());
    html += Table(reading, 1, kFirstKindColumn);
    html += Cell("h3", Tr(QT_TRANSLATE_NOOP("ClassWindow", "種類ごとの正しく選んだ割合")));
    html += Table(reading, kFirstKindColumn, columns);
    html += SkippedPart(reading.skipped);
    document.setHtml(html);
}
