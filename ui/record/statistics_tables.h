// The statistics window's tables: how each looks, its cells, and the rows of the table by
// kind of expression.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

#include "play/review/kind_standing.h"

class QTableWidget;
class RecordWindowKit;
class QWidget;

// A table of read-only rows chosen whole, its columns sharing the width, in the face `kit`
// lends with a bold header; `name` is its object name.
QTableWidget* StatisticsTable(const char* name, const QStringList& headers, QWidget* parent,
                              const RecordWindowKit& kit);
// The `columns` of names, whose lengths differ most, as wide as their longest text; the
// others share what is left.
void FitColumnsToText(QTableWidget& table, std::initializer_list<int> columns);
// Text, numbers and names alike: the first `leftColumns` columns are read from the left,
// the others centred under their headings.
void SetStatisticsCell(QTableWidget& table, int row, int column, const QString& text,
                       int leftColumns);

// The header of the table by kind: kind, pairs taken, mistakes, commonest error, strength,
// box and due day.
QStringList KindTableHeaders();
// A row per kind, in their own order; "—" where a figure has nothing to show, the due day
// "今日" when it has come, empty for a kind in no box. None when the standings were not read.
// The kinds and errors are named as `kit` names them.
void ShowStandings(QTableWidget& table, const KindStandings& standings, const RecordWindowKit& kit);
