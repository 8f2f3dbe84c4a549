/*
 * Maps an errno value to an outcome through a fixed switch, with Failed for every value not
 * listed.
 */
#include "ranking/save_outcome.h"

#include <cerrno>

SaveOutcome OutcomeOfWriteError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return SaveOutcome::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return SaveOutcome::FileNotWritable;
        case ELOOP:
        case EISDIR:
        // OpenRegularFile sets this for anything but a regular file.
        case ENXIO:
        case ENODEV:
            return SaveOutcome::NotAFile;
        case EWOULDBLOCK:
            return SaveOutcome::Busy;
        default:
            return SaveOutcome::Failed;
    }
}
