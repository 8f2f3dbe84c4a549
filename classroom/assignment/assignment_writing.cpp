/*
 * Publishes a class's assignment as one file and takes it back again. Putting hands the written
 * text to ReplaceWhole with a fresh name in the same folder; withdrawing unlinks the file. Both
 * turn the errno of a failed step into an outcome, so no other call may come between the failure
 * and its reading.
 */
#include "classroom/assignment/assignment_writing.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include "classroom/assignment/assignment_file.h"
#include "classroom/assignment/assignment_text.h"
#include "files/file_beside.h"

namespace {

AssignmentWriting Failure(int error) {
    AssignmentWriting w;
    w.error = error;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            w.outcome = AssignmentWriting::Outcome::NoFolder;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            w.outcome = AssignmentWriting::Outcome::NotAllowed;
            break;
        case ENOSPC:
        case EDQUOT:
            w.outcome = AssignmentWriting::Outcome::Full;
            break;
        default:
            w.outcome = AssignmentWriting::Outcome::Failed;
    }
    return w;
}

// ".assignment-<16 hex>": a name no pupil's game reads, new for each try.
QByteArray NameBesideAssignment(const QString& classFolder) {
    const quint64 bits = QRandomGenerator::system()->generate64();
    // Zeros pad the number to 16 digits: 0x1f ends as 000000000000001f.
    return QFile::encodeName(AssignmentFolder(classFolder) +
                             QStringLiteral("/.assignment-%1").arg(bits, 16, 16, QLatin1Char('0')));
}

}  // namespace

AssignmentWriting PutAssignment(FileCalls& calls, const QString& classFolder,
                                const Assignment& assignment) {
    // The mode is set again on the open file because the umask cuts it at creation: 077 would
    // leave 0600, which pupils cannot read.
    const bool written = ReplaceWhole(
        calls, AssignmentPath(classFolder), [&] { return NameBesideAssignment(classFolder); },
        kAssignmentFileMode, WriteAssignmentText(assignment),
        [&calls](int fd) { return calls.Fchmod(fd, kAssignmentFileMode) == 0; });
    return written ? AssignmentWriting() : Failure(errno);
}

AssignmentWriting WithdrawAssignment(FileCalls& calls, const QString& classFolder) {
    const QByteArray path = QFile::encodeName(AssignmentPath(classFolder));
    if (calls.Unlink(path.constData()) == 0)
        return AssignmentWriting();
    if (errno != ENOENT)
        return Failure(errno);
    // Nothing at the name: done, unless there is no teacher folder at all.
    struct stat folder {};
    // Unlink gives ENOENT for a missing file and a missing folder alike; only the latter fails
    // here too, and Failure makes it NoFolder.
    if (calls.Stat(QFile::encodeName(AssignmentFolder(classFolder)).constData(), &folder) != 0)
        return Failure(errno);
    return AssignmentWriting();
}
