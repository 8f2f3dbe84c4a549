// The rows of a game, a mistake and a pair from the values of their columns in a segment's
// order (classroom/segments/segment_format.h), as the own record and a segment both give
// them; and whether each code read back is one this program writes the same again.
#pragma once

#include <QVariant>

#include <functional>

#include "history/history_rows.h"

// The value of the column at a position, counted from the row's first column.
using ColumnValue = std::function<QVariant(int column)>;

// `exact` is cleared when a code is not one this program knows, which a merge would lose.
GameRow GameOfValues(const ColumnValue& value, bool& exact);
MistakeRow MistakeOfValues(const ColumnValue& value, bool& exact);
PairRow PairOfValues(const ColumnValue& value, bool& exact);

// The columns of each table in that order, joined for a SELECT.
QString GameColumns();
QString MistakeColumns();
QString PairColumns();
