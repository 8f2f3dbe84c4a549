// The learning record read whole for the statistics window: the figures of each level and
// form with the expressions most often wrong, and the table by kind; or why it could not be
// read. Plain values.
#pragma once

#include "history/figures/record_figures.h"
#include "history/record/record_problem.h"
#include "play/review/kind_standing.h"

struct RecordReading {
    RecordFigures figures;
    KindStandings standings;
    // The record could not be read whole: there are then neither figures nor standings,
    // never those of the part that could be read.
    RecordProblem problem;
};
