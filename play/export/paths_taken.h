// Which of the files an export is about to write already lie at their names, for the one
// question the export asks before replacing any of them.
#pragma once

#include <QStringList>

// Those of `paths` at which something already lies, a link to nothing included.
QStringList PathsTaken(const QStringList& paths);
