/*
 * Passes the question on to TakenPaths, without a check here.
 */
#include "play/export/paths_taken.h"

#include "history/export/replaced_files.h"

QStringList PathsTaken(const QStringList& paths) {
    return TakenPaths(paths);
}
