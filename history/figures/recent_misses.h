// The latest missed expressions (history/figures/missed_expression.h) read from the record.
#pragma once

#include <QSqlDatabase>

#include "history/figures/missed_expression.h"

// The expression pressed in each pick whose blocks did not belong together (the first when
// both were expressions), as the expressions most often paired wrongly are counted
// (history/figures/history_statistics.h): a pair in its place but out of line was no error of
// algebra. At most `most`, each expression once, from the latest mistake back. An invalid
// connection gives none.
RecentMisses ReadRecentMisses(const QSqlDatabase& db, int most = kPracticeExpressions);
