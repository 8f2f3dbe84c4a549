// A fixed-size window of its own (help, results) drawn at a factor of its design: its size,
// every control's place, font and margins, with each single-line text fitted again.
#pragma once

class QWidget;

// Scales `window` and its direct children from what they were the first time this was
// called on it (the design), so that calling it again with another factor, or 1, does not
// compound the rounding.
void ScaleWindow(QWidget& window, double factor);
