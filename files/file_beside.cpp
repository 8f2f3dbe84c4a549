/*
 * Writes bytes to a newly created file and renames it over the target. WriteBeside creates,
 * prepares, fills and syncs the file, then hands it over as a FileBeside, which PutInPlace or
 * PutAtFreeName renames. A non-empty name_ means the file still has to be renamed or removed: a
 * successful rename clears it, otherwise the destructor unlinks the file.
 */
#include "files/file_beside.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

#include "files/file_names.h"

namespace {

constexpr int kTriesForAFreeName = 100;

}  // namespace

FileBeside::FileBeside(FileCalls& calls, QByteArray name, QByteArray target, FileHandle file)
    : calls_(&calls), name_(std::move(name)), target_(std::move(target)), file_(std::move(file)) {}

FileBeside::FileBeside(FileBeside&& other) noexcept
    : calls_(other.calls_),
      name_(std::exchange(other.name_, QByteArray())),
      target_(std::move(other.target_)),
      file_(std::move(other.file_)) {}

FileBeside& FileBeside::operator=(FileBeside&& other) noexcept {
    if (this != &other) {
        // The file held so far goes first, or nothing would be left to remove it.
        Remove();
        calls_ = other.calls_;
        name_ = std::exchange(other.name_, QByteArray());
        target_ = std::move(other.target_);
        file_ = std::move(other.file_);
    }
    return *this;
}

bool FileBeside::Close() {
    if (file_.Close())
        return true;
    Remove();
    return false;
}

bool FileBeside::PutInPlace() {
    if (!IsWritten()) {
        errno = ENOENT;
        return false;
    }
    if (calls_->Rename(name_.constData(), target_.constData()) != 0) {
        Remove();
        return false;
    }
    // Remove, run by the destructor, must find no name to unlink after this.
    name_.clear();
    file_.Reset();
    return true;
}

bool FileBeside::PutAtFreeName(const QByteArray& target) {
    if (!IsWritten()) {
        errno = ENOENT;
        return false;
    }
    int renamed = calls_->RenameNoReplace(name_.constData(), target.constData());
    // EEXIST is not in this list, so a name reported as taken does not lead to the plain rename,
    // which could replace it.
    if (renamed != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
        renamed = calls_->Rename(name_.constData(), target.constData());
    if (renamed != 0)
        return false;
    name_.clear();
    file_.Reset();
    return true;
}

void FileBeside::Remove() {
    if (IsWritten()) {
        // Unlink may change errno, and the caller still needs the error that led here.
        const int error = errno;
        calls_->Unlink(name_.constData());
        name_.clear();
        errno = error;
    }
    file_.Reset();
}

// O_EXCL and O_NOFOLLOW refuse any name already taken, a link to nothing too: the new file
// is one nothing else could have made or linked.
FileBeside WriteBeside(FileCalls& calls, const QString& target, const NameBeside& nameBeside,
                       mode_t mode, const QByteArray& bytes, const BeforeWriting& before) {
    for (int i = 0; i < kTriesForAFreeName; ++i) {
        const QByteArray name = nameBeside();
        FileHandle file(calls,
                        calls.Open(name.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.IsOpen() && errno == EEXIST)
            continue;
        if (!file.IsOpen())
            return FileBeside();
        FileBeside made(calls, name, NativeName(target), std::move(file));
        // The sync comes before any rename, so the target's name is not given to bytes that may
        // not be on the disk.
        if ((before && !before(made.Fd())) || !WriteAll(calls, made.Fd(), bytes) ||
            calls.Fdatasync(made.Fd()) != 0)
            return FileBeside();  // `made` removes itself, errno kept
        return made;
    }
    errno = EEXIST;
    return FileBeside();
}

bool ReplaceWhole(FileCalls& calls, const QString& target, const NameBeside& nameBeside,
                  mode_t mode, const QByteArray& bytes, const BeforeWriting& before) {
    FileBeside made = WriteBeside(calls, target, nameBeside, mode, bytes, before);
    // IsWritten is asked first because PutInPlace would overwrite the errno of a failed write with
    // ENOENT.
    return made.IsWritten() && made.PutInPlace();
}
