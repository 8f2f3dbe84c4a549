#include "ui/classroom/class_tables.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cstdlib>

#include "ui/look/japanese_font.h"

namespace {

constexpr double kTextPointSize = 10.5;
constexpr int kOneLineHeading = 12;  // characters
// A name or a file's name beyond this many average letters is cut short in its cell.
constexpr int kLongestShownName = 16;

// Cut short to the column's room, the whole text in the tooltip.
void SetText(QTableWidgetItem& item, const QString& text, bool mayCut) {
    QString shown = text;
    if (mayCut && item.tableWidget() != nullptr) {
        const QFontMetrics metrics(item.tableWidget()->font());
        shown = metrics.elidedText(text, Qt::ElideMiddle,
                                   kLongestShownName * metrics.averageCharWidth());
    }
    if (item.text() != shown)
        item.setText(shown);
    const QString tip = shown != text ? text : QString();
    if (item.toolTip() != tip)
        item.setToolTip(tip);
}

// How a table's cells stand: names and texts on the left, figures in the middle; the names
// of the first columns cut short where they are long.
struct Columns {
    int left = 1;
    int cut = 1;
};

// A cell is changed only where its text changes, so that a table of hundreds of pupils read
// again stays as it is.
void SetRow(QTableWidget& table, int row, const QStringList& cells, Columns columns) {
    for (int column = 0; column < cells.size() && column < table.columnCount(); ++column) {
        QTableWidgetItem* item = table.item(row, column);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            item->setTextAlignment(column < columns.left ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignCenter);
            table.setItem(row, column, item);
        }
        SetText(*item, cells[column], column < columns.cut);
    }
}

template <typename Row, typename Cells>
void ShowRows(QTableWidget& table, const std::vector<Row>& rows, Cells cells, Columns columns) {
    table.setUpdatesEnabled(false);
    table.setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < table.rowCount(); ++i)
        SetRow(table, i, cells(rows[static_cast<std::size_t>(i)]), columns);
    table.setUpdatesEnabled(true);
}

// A long heading takes two lines on screen (the kinds' names with their negative numbers),
// so that every column of a class fits the window's width; the files keep one line.
QStringList OnTwoLines(QStringList headings) {
    for (QString& h : headings) {
        const int paren = h.indexOf(QChar(0xFF08));  // （
        const int comma = h.indexOf(QLatin1String(", "));
        if (paren > 0) {
            h.insert(paren, QLatin1Char('\n'));
        } else if (comma > 0) {
            h.replace(comma, 2, QStringLiteral(",\n"));
        } else if (h.size() > kOneLineHeading) {
            // Words: at the space nearest the middle.
            int best = -1;
            for (int i = h.indexOf(QLatin1Char(' ')); i >= 0;
                 i = h.indexOf(QLatin1Char(' '), i + 1))
                if (best < 0 || std::abs(i - h.size() / 2) < std::abs(best - h.size() / 2))
                    best = i;
            if (best > 0)
                h[best] = QLatin1Char('\n');
        }
    }
    return headings;
}

}  // namespace

QTableWidget* MakeClassTable(const char* name, const QStringList& headings, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(OnTwoLines(headings));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFont(JapaneseFont(kTextPointSize));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

void SetClassHeadings(QTableWidget& table, const QStringList& headings) {
    if (table.columnCount() == headings.size())
        return;
    table.setColumnCount(static_cast<int>(headings.size()));
    table.setHorizontalHeaderLabels(OnTwoLines(headings));
}

// Pale enough for black text to stay readable on every share.
QColor ShareColour(double right) {
    const double hue = std::clamp(right, 0.0, 1.0) / 3.0;  // 0 red, 1/3 green
    return QColor::fromHsvF(static_cast<float>(hue), 0.5f, 1.0f);
}

void ShowPupils(QTableWidget& table, const ClassReading& reading) {
    const bool withClass = ShowsClass(reading);
    const int first = FirstKindColumn(withClass);
    const int names = withClass ? 2 : 1;
    ShowRows(table, reading.pupils,
             [&reading](const PupilFigures& p) { return ClassTableCells(p, reading); },
             {names, names});
    for (int i = 0; i < table.rowCount(); ++i) {
        const PupilFigures& p = reading.pupils[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < p.kinds.size(); ++k) {
            QTableWidgetItem* cell = table.item(i, first + static_cast<int>(k));
            if (cell == nullptr)
                continue;
            if (p.kinds[k].Tried()) {
                cell->setBackground(ShareColour(p.kinds[k].Right()));
                cell->setForeground(Qt::black);
            } else {
                cell->setBackground(QBrush());
                cell->setForeground(QBrush());
            }
        }
    }
}

void ShowSkipped(QTableWidget& table, const ClassReading& reading) {
    const int names = ShowsClass(reading) ? 2 : 1;
    ShowRows(table, reading.skipped,
             [&reading](const SkippedFile& s) { return SkippedCells(s, reading); },
             {names + 1, names});
    const QString more = SkippedNotShownText(reading.skippedNotShown);
    if (!more.isEmpty()) {
        table.setRowCount(table.rowCount() + 1);
        SetRow(table, table.rowCount() - 1, {more}, {1, 0});
    }
}

void ShowMissed(QTableWidget& table, const std::vector<WrongExpression>& missed) {
    ShowRows(table, missed, MissedCells, {2, 2});
}

void ShowErrors(QTableWidget& table, const std::array<int, kPickErrors.size()>& errors) {
    std::vector<PickError> all(kPickErrors.begin(), kPickErrors.end());
    ShowRows(table, all, [&errors](PickError e) { return ErrorCells(e, errors); }, {1, 0});
}

void ShowRaceGames(QTableWidget& table, const ClassReading& reading) {
    const int names = ShowsClass(reading) ? 2 : 1;
    ShowRows(table, reading.race.games,
             [&reading](const RaceGame& g) { return RaceCells(g, reading); }, {names + 1, names});
}
