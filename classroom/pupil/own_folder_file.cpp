/*
 * Sorts what lies at a path by kind and owner, and reads the file there when it is a regular one
 * of the user's own. Both entry points start from one LookAtName, which OfLook turns into an
 * OwnName. ReadOwnFile passes that same look on to OpenLookedAt, so that what it opens is tied to
 * what was judged.
 */
#include "classroom/pupil/own_folder_file.h"

#include <fcntl.h>

#include <cerrno>

#include "files/file_names.h"
#include "files/name_look.h"
#include "files/open_file.h"

namespace {

OwnName OfLook(const NameLook& look) {
    switch (look.kind) {
        case NameLook::Kind::Missing:
            return OwnName::Missing;
        case NameLook::Kind::NoFolder:
        case NameLook::Kind::Failed:
            return OwnName::Failed;
        default:
            break;
    }
    // The owner is asked before the kind, so another user's link is Others, and NotAFile is left
    // for the pupil's own.
    if (!look.mine)
        return OwnName::Others;
    return look.kind == NameLook::Kind::File ? OwnName::Mine : OwnName::NotAFile;
}

OwnFileBytes Failure(OwnName name, int error) {
    OwnFileBytes read;
    read.name = name;
    read.error = error;
    return read;
}

// From offset 0 to the size fstat told; a file that grows meanwhile is read as it was.
bool ReadWhole(FileCalls& calls, int fd, qint64 size, QByteArray& bytes) {
    bytes.resize(static_cast<qsizetype>(size));
    qint64 done = 0;
    while (done < size) {
        const ssize_t n =
            calls.Pread(fd, bytes.data() + done, static_cast<std::size_t>(size - done),
                        static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // The file became shorter after fstat. If 100 bytes were told and 60 are there, the answer
        // is those 60, cut to size below, and still true.
        if (n == 0)
            break;
        done += n;
    }
    bytes.resize(static_cast<qsizetype>(done));
    return true;
}

}  // namespace

OwnName LookAtOwnName(FileCalls& calls, const QString& path) {
    const NameLook look = LookAtName(calls, NativeName(path));
    // The returned value has no room for the cause, so errno carries it to the caller, who must
    // read it before another call changes it.
    errno = look.error;
    return OfLook(look);
}

OwnFileBytes ReadOwnFile(FileCalls& calls, const QString& path, qint64 cap) {
    const QByteArray name = NativeName(path);
    const NameLook look = LookAtName(calls, name);
    const OwnName kind = OfLook(look);
    if (kind != OwnName::Mine)
        return Failure(kind, look.error);
    OwnFileBytes read;
    read.name = OwnName::Mine;
    if (look.status.st_size > cap) {
        read.tooLarge = true;
        return read;
    }
    OpenedFile opened = OpenLookedAt(calls, name, O_RDONLY, look);
    switch (opened.outcome) {
        case OpenedFile::Outcome::Opened:
            break;
        case OpenedFile::Outcome::Failed:
            // The file was there at the look and is gone at the open, which is the same to the
            // caller as never having found it.
            return Failure(opened.error == ENOENT ? OwnName::Missing : OwnName::Failed,
                           opened.error);
        default:
            // Something else took the name in between: whose, the next look will tell.
            return Failure(OwnName::Failed, EAGAIN);
    }
    // Asked again of the open descriptor, since the file may have grown after the look; this size
    // is also what ReadWhole allocates.
    if (opened.status.st_size > cap) {
        read.tooLarge = true;
        return read;
    }
    if (!ReadWhole(calls, opened.file.Fd(), opened.status.st_size, read.bytes))
        return Failure(OwnName::Failed, errno);
    return read;
}
