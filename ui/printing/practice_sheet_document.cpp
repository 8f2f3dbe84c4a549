#include "ui/printing/practice_sheet_document.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <initializer_list>

#include "texts/game_words.h"
#include "ui/look/japanese_font.h"

namespace {

// Twenty rows with room to write in each still fit a page of A4 or Letter within the 2 cm
// margins a document is printed with, the longest name of a kind on one line of its own
// smaller size.
constexpr double kSheetPointSize = 11;
constexpr double kKindPointSize = 9;

// Board texts carry the blank that lines them up on a block.
QString Html(const QString& text) {
    return text.trimmed().toHtmlEscaped();
}

QString KindName(const MissedExpression& e) {
    return QStringLiteral("<span style=\"font-size: %1pt\">%2</span>")
        .arg(kKindPointSize)
        .arg(e.kind ? Html(KindText(*e.kind)) : QString());
}

// The title, the name and the date; the answers' page begins a page of its own.
QString Heading(const QString& title, const PracticeSheet& sheet, bool newPage) {
    const QString name = sheet.pupil.trimmed().isEmpty() ? QStringLiteral("＿＿＿＿＿＿＿＿＿＿")
                                                         : Html(sheet.pupil);
    // Japanese "2026年12月26日", English "December 26, 2026".
    const QString date =
        sheet.date.toString(QCoreApplication::translate("PracticeSheet", "yyyy年M月d日"));
    return QStringLiteral("<h1%1>%2</h1><p>%3</p>")
        .arg(newPage ? QStringLiteral(" style=\"page-break-before: always\"") : QString(),
             Html(title),
             Html(QCoreApplication::translate("PracticeSheet", "名前：%1　　日付：%2"))
                 .arg(name, Html(date)));
}

QString Row(const QStringList& cells) {
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<td>%1</td>").arg(cell);
    return row + QStringLiteral("</tr>");
}

struct Column {
    const char* heading;
    int percent;  // of the page's width
};

QString HeadingRow(std::initializer_list<Column> columns) {
    QString row = QStringLiteral("<tr>");
    for (const Column& c : columns)
        row += QStringLiteral("<th width=\"%1%\">%2</th>")
                   .arg(c.percent)
                   .arg(Html(QCoreApplication::translate("PracticeSheet", c.heading)));
    return row + QStringLiteral("</tr>");
}

QString Table(const QString& rows) {
    return QStringLiteral(
               "<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">%1"
               "</table>")
        .arg(rows);
}

// The answer's cell is left empty for the pupil to write in.
QString Questions(const std::vector<MissedExpression>& expressions) {
    QString rows = HeadingRow({{QT_TRANSLATE_NOOP("PracticeSheet", "番号"), 7},
                               {QT_TRANSLATE_NOOP("PracticeSheet", "式"), 24},
                               {QT_TRANSLATE_NOOP("PracticeSheet", "種類"), 38},
                               {QT_TRANSLATE_NOOP("PracticeSheet", "答え"), 31}});
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        const MissedExpression& e = expressions[i];
        rows += Row(
            {QString::number(i + 1), Html(e.expression), KindName(e), QStringLiteral("&nbsp;")});
    }
    return Table(rows);
}

QString Answers(const std::vector<MissedExpression>& expressions) {
    QString rows = HeadingRow({{QT_TRANSLATE_NOOP("PracticeSheet", "番号"), 8},
                               {QT_TRANSLATE_NOOP("PracticeSheet", "式"), 46},
                               {QT_TRANSLATE_NOOP("PracticeSheet", "答え"), 46}});
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        const MissedExpression& e = expressions[i];
        rows += Row({QString::number(i + 1), Html(e.expression), Html(e.answer)});
    }
    return Table(rows);
}

}  // namespace

QString PracticeSheetTitle() {
    return QCoreApplication::translate("PracticeSheet", "練習プリント");
}

std::unique_ptr<QTextDocument> LayOutPracticeSheet(const PracticeSheet& sheet) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(JapaneseFont(kSheetPointSize));
    document->setHtml(
        Heading(PracticeSheetTitle(), sheet, false) + Questions(sheet.expressions) +
        Heading(QCoreApplication::translate("PracticeSheet", "練習プリントの答え"), sheet, true) +
        Answers(sheet.expressions));
    return document;
}
