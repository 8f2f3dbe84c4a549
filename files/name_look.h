// What lies at a name, looked at with lstat and so never through a link: nothing, a regular
// file of this user's or of another's, a link, a pipe, a folder; as a value that each store
// turns into its own message.
#pragma once

#include <QByteArray>

#include <sys/stat.h>

#include "files/file_calls.h"

struct NameLook {
    enum class Kind {
        Missing,   // nothing at the name
        NoFolder,  // a part of the path before the name is no folder (ENOTDIR)
        Failed,    // lstat failed otherwise, in `error` (EACCES, EIO ...)
        File,      // a regular file
        Link,      // a symbolic link, to anything or nothing
        Pipe,      // a named pipe
        Folder,
        Other,  // a device or a socket
    };

    Kind kind = Kind::Missing;
    bool mine = false;      // something lies there, and this process's user owns it
    struct stat status {};  // of what lies there
    int error = 0;          // lstat's, for Missing, NoFolder and Failed

    bool Found() const {
        return kind != Kind::Missing && kind != Kind::NoFolder && kind != Kind::Failed;
    }
    // A regular file of this user's.
    bool IsOwnFile() const { return kind == Kind::File && mine; }
    // Only this one name leads to the file: no hard link could make a second.
    bool HasOneName() const { return status.st_nlink == 1; }
};

NameLook LookAtName(FileCalls& calls, const QByteArray& path);

// The kind of file a status tells.
NameLook::Kind KindOfMode(mode_t mode);

// Whether the two statuses are of one file.
inline bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the file open as `fd` carries extended attributes (ACLs, security labels), which a
// new file made in its place would lose; none where the filesystem has none at all.
bool HasExtendedAttributes(FileCalls& calls, int fd);

// Whether an access list lets others into the file or folder at `path` (a link followed)
// where its mode bits do not.
bool HasAccessList(FileCalls& calls, const QByteArray& path);
