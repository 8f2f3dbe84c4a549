// The statistics window's figures (history/figures/record_figures.h) read from the record.
#pragma once

#include <QSqlDatabase>

#include "history/figures/record_figures.h"

// Reads the figures of the games that ended from an open record; an invalid connection
// gives no figures.
RecordFigures ReadFigures(const QSqlDatabase& db);
