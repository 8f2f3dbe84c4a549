/*
 * Builds the statistics tables and fills the one by kind. StatisticsTable makes a table without
 * rows whose columns come from its headers, FitColumnsToText then adjusts some of them, and
 * ShowStandings sets the rows and writes them through SetStatisticsCell. Headings and cells are
 * matched by position alone, so a column added to one needs its place in the other.
 */
#include "ui/record/statistics_tables.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <iterator>

#include "ui/record/record_window_kit.h"

namespace {

constexpr double kTextPointSize = 10.5;

// Only marked for translation here; KindTableHeaders looks the texts up at each call, under the
// same context, so they follow the translator installed by then.
const char* const kKindHeadings[] = {
    QT_TRANSLATE_NOOP("KindTable", "式の種類"), QT_TRANSLATE_NOOP("KindTable", "取った組"),
    QT_TRANSLATE_NOOP("KindTable", "間違い"),   QT_TRANSLATE_NOOP("KindTable", "よくある誤り"),
    QT_TRANSLATE_NOOP("KindTable", "強さ"),     QT_TRANSLATE_NOOP("KindTable", "箱"),
    QT_TRANSLATE_NOOP("KindTable", "復習の日"),
};

const QString kNothing = QStringLiteral("—");

// Tests whether there is a value, not whether it is zero: 0 shows as "0".
QString OrNothing(const std::optional<int>& n) {
    return n ? QString::number(*n) : kNothing;
}

// Due days are at most two weeks ahead, so the day and month say it; the format follows
// the game's language rather than the system's, as every other text does.
QString DueText(const KindStanding& s) {
    // Tested first, so that dueNow and due are not consulted for a kind in no box.
    if (s.box == 0)
        return QString();
    if (s.dueNow)
        return QCoreApplication::translate("KindTable", "今日");
    return s.due.toString(QCoreApplication::translate("KindTable", "M月d日"));
}

}  // namespace

QTableWidget* StatisticsTable(const char* name, const QStringList& headers, QWidget* parent,
                              const RecordWindowKit& kit) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setFont(kit.Face(kTextPointSize));
    // Bold whether or not a row is chosen: the header would be bold only over a selection,
    // and an erased record has none.
    QFont bold = kit.Face(kTextPointSize);
    bold.setBold(true);
    table->horizontalHeader()->setFont(bold);
    table->horizontalHeader()->setHighlightSections(false);
    // Measured after setFont, so the row height fits the lent face; the window multiplies this
    // height to show its rows without a scroll bar.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// Call it after StatisticsTable, whose Stretch covers the whole header and would undo these
// columns' own mode. Each index must be an existing column.
void FitColumnsToText(QTableWidget& table, std::initializer_list<int> columns) {
    for (int c : columns)
        table.horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

void SetStatisticsCell(QTableWidget& table, int row, int column, const QString& text,
                       int leftColumns) {
    // The table owns the item and deletes the one it replaces, so a cell can be filled again at
    // each reload.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(column < leftColumns ? Qt::AlignLeft | Qt::AlignVCenter
                                                : Qt::AlignCenter);
    table.setItem(row, column, item);
}

QStringList KindTableHeaders() {
    QStringList headers;
    for (const char* heading : kKindHeadings)
        headers << QCoreApplication::translate("KindTable", heading);
    return headers;
}

void ShowStandings(QTableWidget& table, const KindStandings& standings,
                   const RecordWindowKit& kit) {
    // A failed reading sets no rows, which also removes those of an earlier one and keeps the loop
    // from running.
    table.setRowCount(standings.problem ? 0 : static_cast<int>(standings.byKind.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const KindStanding& s = standings.byKind[static_cast<std::size_t>(row)];
        const QString cells[] = {
            kit.KindName(s.kind),
            QString::number(s.pairs),
            QString::number(s.mistakes),
            s.commonestError ? kit.ErrorName(*s.commonestError) : kNothing,
            OrNothing(s.strength),
            s.box != 0 ? QString::number(s.box) : kNothing,
            DueText(s),
        };
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c)
            SetStatisticsCell(table, row, c, cells[c], 1);
    }
}
