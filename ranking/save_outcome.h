// How a save or a clear of "moji.rnk" ended: kept, or why not, in the terms a player is
// told; and the outcome an error of the system stands for.
#pragma once

#include <cerrno>

enum class SaveOutcome {
    Saved,
    FileNotWritable,    // the file refuses writing, by its mode or its owner
    FolderNotWritable,  // there is no file, and its folder takes no new one
    DiskFull,           // no room on the disk, or over the size the system allows
    Busy,               // another game held the ranking for longer than a save takes
    NotAFile,           // a link, a pipe or a folder stands in the file's place
    LeftMixed,          // a write over the file failed and its old bytes could not be put back
    Failed,             // any other error of the system
};

// The outcome that an error number of a failed opening or write stands for.
inline SaveOutcome OutcomeOfWriteError(int error) {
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
        case ENXIO:
        case ENODEV:
            return SaveOutcome::NotAFile;
        case EWOULDBLOCK:
            return SaveOutcome::Busy;
        default:
            return SaveOutcome::Failed;
    }
}
