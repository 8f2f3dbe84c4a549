#include "classroom/pupil/segment_placing.h"

#include <QDir>

#include <cerrno>

#include "files/file_names.h"

namespace {

constexpr mode_t kSegmentMode = 0640;  // the folder's group, the teachers, reads it

// What a rename answers when the name is taken: by anything (no replacing), by another
// user's file (a sticky folder), or by a folder.
bool IsTaken(int error) {
    return error == EEXIST || error == EPERM || error == EISDIR || error == ENOTEMPTY ||
           error == ENOTDIR;
}

}  // namespace

QString SegmentPlacing::PathOf(const QString& name) const {
    return QDir(folder_).filePath(name);
}

bool SegmentPlacing::Write(const QString& temporary, const QByteArray& bytes) {
    const QByteArray path = NativeName(PathOf(temporary));
    written_ = WriteBeside(
        calls_, PathOf(temporary), [path] { return path; }, kSegmentMode, bytes,
        [this](int fd) { return calls_.Fchmod(fd, kSegmentMode) == 0; });
    // A network filesystem may report a write that failed only when the file closes.
    return written_.IsWritten() && written_.Close();
}

SegmentPlacing::Put SegmentPlacing::PutAt(const QString& name) {
    if (written_.PutAtFreeName(NativeName(PathOf(name))))
        return Put::Placed;
    if (IsTaken(errno))
        return Put::Taken;
    written_.Remove();
    return Put::Failed;
}
