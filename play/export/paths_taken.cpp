#include "play/export/paths_taken.h"

#include "history/replaced_files.h"

QStringList PathsTaken(const QStringList& paths) {
    return TakenPaths(paths);
}
