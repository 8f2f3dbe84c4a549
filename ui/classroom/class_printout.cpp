/*
 * Writes a class reading as one HTML string and gives it to a QTextDocument. LayOutClassPrintout
 * joins the parts in the order they are printed; each part function returns its heading and body,
 * or an empty string where the part is to be left out. Tables are built by Row and all text passes
 * through Cell, the one place where it is escaped, so new parts should use them too.
 */
#include "ui/classroom/class_printout.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextDocument>

#include "play/classroom/class_table_texts.h"
#include "play/classroom/visible_text.h"
#include "ui/classroom/class_tables.h"
#include "ui/look/japanese_font.h"

namespace {

constexpr double kPrintPointSize = 9;
// A name longer than this may break over lines, so that the table keeps to the page.
constexpr int kLongestUnbrokenName = 24;

// Looks texts up in the ClassWindow context. The translation tools do not know this function, so
// each text is marked with QT_TRANSLATE_NOOP where it is passed in.
QString Tr(const char* text) {
    return QCoreApplication::translate("ClassWindow", text);
}

// Only `text` is escaped; the tag and the attributes go in as they are and must come from the
// code. One arg() call with all three fills the places in a single pass, so a "%1" in a pupil's
// name stays as typed.
QString Cell(const char* tag, const QString& text, const QString& attributes = QString()) {
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(QLatin1String(tag), attributes, text.toHtmlEscaped());
}

// `colours` goes by position with `cells`; a missing or empty entry leaves the cell without a
// background.
QString Row(const char* tag, const QStringList& cells, const QStringList& colours = {}) {
    QString row = QStringLiteral("<tr>");
    for (int i = 0; i < cells.size(); ++i) {
        // A name is not broken over two lines, unless it would not fit the page.
        QString attributes = i == 0 && cells[i].size() <= kLongestUnbrokenName
                                 ? QStringLiteral(" style=\"white-space: nowrap\"")
                                 : QString();
        if (i < colours.size() && !colours[i].isEmpty())
            attributes += QStringLiteral(" bgcolor=\"%1\"").arg(colours[i]);
        row += Cell(tag, cells[i], attributes);
    }
    return row + QStringLiteral("</tr>");
}

// The name (and the class), then the columns from `from` to before `to`.
QStringList Columns(const QStringList& all, int names, int from, int to) {
    // With 2 names, from 6 and to 10, this gives columns 0 and 1, then 6 to 9.
    return all.mid(0, names) + all.mid(from, to - from);
}

// The figures and the kinds go in two tables, one under the other, so that each fits the
// width of an upright page.
QString Table(const ClassReading& reading, int from, int to) {
    const bool withClass = ShowsClass(reading);
    const int names = withClass ? 2 : 1;
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    table += Row("th", Columns(ClassTableHeadings(withClass), names, from, to));
    for (const PupilFigures& p : reading.pupils) {
        // Starts with an empty colour for each name column, so that the colours line up with the
        // cells Columns() picks.
        QStringList colours(names);
        for (int column = from; column < to; ++column) {
            // Negative for the columns of figures, which therefore get no colour; the first kind's
            // column gives 0.
            const int kind = column - FirstKindColumn(withClass);
            const KindShare* share = kind >= 0 ? &p.kinds[static_cast<std::size_t>(kind)] : nullptr;
            // A kind the pupil has not tried stays uncoloured, as in the window: red would look
            // like all wrong.
            colours << (share != nullptr && share->Tried() ? ShareColour(share->Right()).name()
                                                           : QString());
        }
        table += Row("td", Columns(ClassTableCells(p, reading), names, from, to), colours);
    }
    return table + QStringLiteral("</table>");
}

// With no skipped file the heading goes too, since an empty list would tell the reader nothing.
QString SkippedPart(const ClassReading& reading) {
    if (reading.skipped.empty())
        return QString();
    QString part = Cell("h3", Tr(QT_TRANSLATE_NOOP("ClassWindow", "読めなかったファイル")));
    part += QStringLiteral("<ul>");
    for (const SkippedFile& s : reading.skipped)
        part += Cell("li", SkippedCells(s, reading).join(QStringLiteral(": ")));
    // A last entry speaks for the skipped files that are not listed; an empty text adds none.
    const QString more = SkippedNotShownText(reading.skippedNotShown);
    if (!more.isEmpty())
        part += Cell("li", more);
    return part + QStringLiteral("</ul>");
}

// The headings, then a row of cells for each of `rows`.
template <typename Rows, typename Cells>
QString ListTable(const QStringList& headings, const Rows& rows, Cells cells) {
    // `cells` turns one row into its texts, in the order of `headings`. No colours are passed, but
    // Row still keeps a short first cell on one line.
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    table += Row("th", headings);
    for (const auto& row : rows)
        table += Row("td", cells(row));
    return table + QStringLiteral("</table>");
}

QString MissedPart(const ClassReading& reading) {
    const QString heading =
        Cell("h3", Tr(QT_TRANSLATE_NOOP("ClassWindow", "クラスでよく間違える式")));
    // Unlike the skipped files, this part keeps its heading and says in a sentence that there is
    // nothing to list.
    if (reading.missed.empty())
        return heading +
               Cell("p", Tr(QT_TRANSLATE_NOOP("ClassWindow", "間違えた式はまだありません。")));
    return heading + ListTable(MissedHeadings(), reading.missed, MissedCells);
}

QString ErrorsPart(const ClassReading& reading) {
    // The rows come from kPickErrors and not from the counts, so an error nobody made has its row
    // too and the table is never left out for want of errors.
    const std::vector<PickError> all(kPickErrors.begin(), kPickErrors.end());
    return Cell("h3", Tr(QT_TRANSLATE_NOOP("ClassWindow", "クラスの誤り"))) +
           ListTable(ErrorHeadings(), all,
                     [&reading](PickError e) { return ErrorCells(e, reading.errors); });
}

// The race on the board the window shows; nothing where no numbered board was played.
QString RacePart(const ClassReading& reading) {
    if (reading.race.board <= 0)
        return QString();
    // The number is filled in after translation, so one translated text serves for all boards.
    const QString heading =
        Cell("h3", Tr(QT_TRANSLATE_NOOP("ClassWindow", "同じ盤面での競争（盤面番号 %1）"))
                       .arg(reading.race.board));
    // A board is shown but nobody has a game on it: the heading stays, with a sentence in place of
    // the table.
    if (reading.race.games.empty())
        return heading + Cell("p", Tr(QT_TRANSLATE_NOOP("ClassWindow",
                                                        "この盤面のゲームはまだありません。")));
    return heading + ListTable(RaceHeadings(ShowsClass(reading)), reading.race.games,
                               [&reading](const RaceGame& g) { return RaceCells(g, reading); });
}

QString FolderLine(const ClassReading& reading, const QDate& day) {
    QStringList folders;
    // Names the folders the reading shows: all of them when chosenFolder is negative, otherwise
    // just the chosen one.
    for (std::size_t f = 0; f < reading.folders.size(); ++f)
        if (reading.chosenFolder < 0 || static_cast<int>(f) == reading.chosenFolder)
            folders << VisibleText(QDir::toNativeSeparators(reading.folders[f].path));
    // The ISO form writes the day the same way whatever the system's language.
    return folders.join(QStringLiteral("、")) + QStringLiteral("　") + day.toString(Qt::ISODate);
}

}  // namespace

void LayOutClassPrintout(QTextDocument& document, const ClassReading& reading, const QDate& day) {
    document.setDefaultFont(JapaneseFont(kPrintPointSize));
    QString html = Cell("h2", Tr(QT_TRANSLATE_NOOP("ClassWindow", "クラスの記録")));
    html += Cell("p", FolderLine(reading, day));
    const bool withClass = ShowsClass(reading);
    const int names = withClass ? 2 : 1;
    // Counted from the headings, so the second table runs to the last column whatever their
    // number.
    const int columns = static_cast<int>(ClassTableHeadings(withClass).size());
    // The two tables share the columns out at FirstKindColumn: this one stops before it, the next
    // starts there. Both repeat the name columns, so a row can be read without the other table.
    html += Table(reading, names, FirstKindColumn(withClass));
    html += Cell("h3", Tr(QT_TRANSLATE_NOOP("ClassWindow", "種類ごとの正しく選んだ割合")));
    html += Table(reading, FirstKindColumn(withClass), columns);
    html += MissedPart(reading);
    html += ErrorsPart(reading);
    html += RacePart(reading);
    html += SkippedPart(reading);
    // setHtml replaces what the document held, so the whole text is put together first and set
    // once.
    document.setHtml(html);
}
