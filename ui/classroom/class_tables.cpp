#include "ui/classroom/class_tables.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <vector>

#include "ui/look/japanese_font.h"

namespace {

constexpr double kTextPointSize = 10.5;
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

// The last column stretches over the room left, but where none is left it keeps the width
// it was given last: its own texts', never a width of a column not yet filled.
void KeepLastColumnWhole(QTableWidget& table) {
    QHeaderView& header = *table.horizontalHeader();
    const int last = header.logicalIndex(header.count() - 1);
    if (last < 0)
        return;
    const QAbstractItemView& view = table;
    header.resizeSection(last,
                         std::max(view.sizeHintForColumn(last), header.sectionSizeHint(last)));
}

template <typename Row, typename Cells>
void ShowRows(QTableWidget& table, const std::vector<Row>& rows, Cells cells, Columns columns) {
    table.setUpdatesEnabled(false);
    table.setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < table.rowCount(); ++i)
        SetRow(table, i, cells(rows[static_cast<std::size_t>(i)]), columns);
    KeepLastColumnWhole(table);
    table.setUpdatesEnabled(true);
}

// A heading is broken only before a part in parentheses, after a comma, or where it is
// longer than this many letters.
constexpr int kOneLineHeading = 9;
constexpr int kMostHeadingLines = 3;

// The places a heading may be broken at: a blank (which goes), or before a full-width
// parenthesis (Japanese has no blanks).
std::vector<qsizetype> BreakPoints(const QString& h) {
    std::vector<qsizetype> points;
    for (qsizetype i = 1; i < h.size(); ++i)
        if (h[i] == QLatin1Char(' ') || h[i] == QChar(0xFF08))  // （
            points.push_back(i);
    return points;
}

QString Broken(const QString& h, const std::vector<qsizetype>& at) {
    QString lines = h;
    for (auto it = at.rbegin(); it != at.rend(); ++it) {
        if (lines[*it] == QLatin1Char(' '))
            lines[*it] = QLatin1Char('\n');
        else
            lines.insert(*it, QLatin1Char('\n'));
    }
    return lines;
}

int WidestLine(const QString& lines, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& line : lines.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A long heading takes two or three lines on screen (the kinds' names with their negative
// numbers), so that every column of a class fits the window's width: as few lines as leave
// its widest line about as narrow as any breaking would.
QString OnLines(const QString& h, const QFontMetrics& metrics) {
    const bool parted = h.contains(QChar(0xFF08)) || h.contains(QLatin1String(" (")) ||
                        h.contains(QLatin1String(", "));
    const std::vector<qsizetype> points = BreakPoints(h);
    if ((!parted && h.size() <= kOneLineHeading) || points.empty())
        return h;
    std::vector<QString> best(kMostHeadingLines + 1);  // by lines: the narrowest found
    best[1] = h;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QString two = Broken(h, {points[i]});
        if (best[2].isEmpty() || WidestLine(two, metrics) < WidestLine(best[2], metrics))
            best[2] = two;
        for (std::size_t j = i + 1; j < n; ++j) {
            const QString three = Broken(h, {points[i], points[j]});
            if (best[3].isEmpty() || WidestLine(three, metrics) < WidestLine(best[3], metrics))
                best[3] = three;
        }
    }
    int narrowest = WidestLine(best[1], metrics);
    for (const QString& lines : best)
        if (!lines.isEmpty())
            narrowest = std::min(narrowest, WidestLine(lines, metrics));
    // Two letters of width are not worth a line more.
    const int slack = 2 * metrics.averageCharWidth();
    for (int lines = 1; lines < kMostHeadingLines; ++lines)
        if (!best[lines].isEmpty() && WidestLine(best[lines], metrics) <= narrowest + slack)
            return best[lines];
    return best[kMostHeadingLines];
}

QStringList OnLines(QStringList headings) {
    const QFontMetrics metrics(JapaneseFont(kTextPointSize));
    for (QString& h : headings)
        h = OnLines(h, metrics);
    return headings;
}

}  // namespace

QTableWidget* MakeClassTable(const char* name, const QStringList& headings, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(OnLines(headings));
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
    table.setHorizontalHeaderLabels(OnLines(headings));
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

void ShowAssignmentGames(QTableWidget& table, const ClassReading& reading) {
    const int names = ShowsClass(reading) ? 2 : 1;
    ShowRows(table, reading.assignmentRace.games,
             [&reading](const RaceGame& g) { return RaceCells(g, reading); }, {names + 1, names});
}
