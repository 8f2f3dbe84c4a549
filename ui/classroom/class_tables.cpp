#include "ui/classroom/class_tables.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cstdlib>

#include "play/classroom/class_table_texts.h"
#include "texts/game_words.h"
#include "ui/look/japanese_font.h"

namespace {

constexpr double kTextPointSize = 10.5;

// Names and texts on the left, figures in the middle.
void SetRow(QTableWidget& table, int row, const QStringList& cells, int leftColumns = 1) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(column < leftColumns ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignCenter);
        table.setItem(row, column, item);
    }
}

template <typename Row, typename Cells>
void ShowRows(QTableWidget& table, const std::vector<Row>& rows, Cells cells, int leftColumns = 1) {
    table.setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < table.rowCount(); ++i)
        SetRow(table, i, cells(rows[static_cast<std::size_t>(i)]), leftColumns);
}

}  // namespace

namespace {

constexpr int kOneLineHeading = 12;  // characters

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

// Pale enough for black text to stay readable on every share.
QColor ShareColour(double right) {
    const double hue = std::clamp(right, 0.0, 1.0) / 3.0;  // 0 red, 1/3 green
    return QColor::fromHsvF(static_cast<float>(hue), 0.5f, 1.0f);
}

void ShowPupils(QTableWidget& table, const std::vector<PupilFigures>& pupils) {
    ShowRows(table, pupils, ClassTableCells);
    for (int i = 0; i < table.rowCount(); ++i) {
        const PupilFigures& p = pupils[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < p.kinds.size(); ++k) {
            QTableWidgetItem* cell = table.item(i, kFirstKindColumn + static_cast<int>(k));
            if (p.kinds[k].Tried()) {
                cell->setBackground(ShareColour(p.kinds[k].Right()));
                cell->setForeground(Qt::black);
            }
        }
    }
}

void ShowSkipped(QTableWidget& table, const std::vector<SkippedFile>& skipped) {
    ShowRows(
        table, skipped,
        [](const SkippedFile& s) {
            return QStringList{s.file, PupilFileFaultText(s.fault)};
        },
        2);
}

void ShowMissed(QTableWidget& table, const std::vector<WrongExpression>& missed) {
    ShowRows(
        table, missed,
        [](const WrongExpression& w) {
            return QStringList{w.expression, w.answer, QString::number(w.count)};
        },
        2);
}

void ShowErrors(QTableWidget& table, const std::array<int, kPickErrors.size()>& errors) {
    std::vector<PickError> all(kPickErrors.begin(), kPickErrors.end());
    ShowRows(table, all, [&](PickError e) {
        return QStringList{ErrorText(e), QString::number(errors[static_cast<std::size_t>(e)])};
    });
}

void ShowRaceGames(QTableWidget& table, const std::vector<RaceGame>& games) {
    ShowRows(table, games, RaceCells, 2);
}
