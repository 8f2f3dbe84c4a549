/*
 * Turns lstat's result for a name, or its errno, into one value, and learns of extended attributes
 * from their size alone, without reading them.
 */
#include "files/name_look.h"

#include <unistd.h>

#include <cerrno>

NameLook::Kind KindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return NameLook::Kind::File;
    if (S_ISLNK(mode))
        return NameLook::Kind::Link;
    if (S_ISFIFO(mode))
        return NameLook::Kind::Pipe;
    if (S_ISDIR(mode))
        return NameLook::Kind::Folder;
    return NameLook::Kind::Other;
}

NameLook LookAtName(FileCalls& calls, const QByteArray& path) {
    NameLook look;
    if (calls.Lstat(path.constData(), &look.status) != 0) {
        look.error = errno;
        look.kind = look.error == ENOENT    ? NameLook::Kind::Missing
                    : look.error == ENOTDIR ? NameLook::Kind::NoFolder
                                            : NameLook::Kind::Failed;
        // A failed look leaves no half-filled status for a caller to compare.
        look.status = {};
        return look;
    }
    look.kind = KindOfMode(look.status.st_mode);
    look.mine = look.status.st_uid == geteuid();
    return look;
}

bool HasExtendedAttributes(FileCalls& calls, int fd) {
    // A size of 0 asks only how long the list is, so no buffer is needed.
    const ssize_t size = calls.Flistxattr(fd, nullptr, 0);
    // An error other than ENOTSUP counts as having attributes, since their absence is not shown.
    return !(size == 0 || (size < 0 && errno == ENOTSUP));
}

bool HasAccessList(FileCalls& calls, const QByteArray& path) {
    return calls.Getxattr(path.constData(), "system.posix_acl_access", nullptr, 0) > 0;
}
