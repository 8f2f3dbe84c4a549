/*
 * Finds the assignment under a class folder and decides whether a game may take it.
 * LookAtAssignment works from the outside in: the class folder gives the group, the teacher folder
 * and the file's name are checked, then the opened file, and last its bytes are parsed. The first
 * check that fails settles the answer, while a missing teacher folder or file simply means no
 * assignment. StampAssignment is the lighter look beside it, a single lstat to compare with an
 * earlier one.
 */
#include "classroom/assignment/assignment_file.h"

#include <QDir>
#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "classroom/assignment/assignment_text.h"
#include "files/name_look.h"
#include "files/open_file.h"

namespace {

constexpr uid_t kRoot = 0;
constexpr std::size_t kUserBuffer = 16384;

bool TrustedOwner(uid_t owner, gid_t group, const GroupMember& member) {
    return owner == kRoot || member(owner, group);
}

AssignmentLook Refused(AssignmentFault fault, std::optional<uid_t> owner = std::nullopt) {
    AssignmentLook look;
    look.state = AssignmentLook::State::Refused;
    look.fault = fault;
    look.owner = owner;
    return look;
}

AssignmentLook Unreachable() {
    AssignmentLook look;
    look.state = AssignmentLook::State::Unreachable;
    return look;
}

// Damaged leaves by break, so a value outside the enumerators also ends in a returned fault.
AssignmentFault FaultOfText(AssignmentTextFault fault) {
    switch (fault) {
        case AssignmentTextFault::TooLarge:
            return AssignmentFault::TooLarge;
        case AssignmentTextFault::Newer:
            return AssignmentFault::Newer;
        case AssignmentTextFault::Damaged:
            break;
    }
    return AssignmentFault::Damaged;
}

// At most one byte more than the largest file: enough to tell it is too large.
bool ReadAll(FileCalls& calls, int fd, QByteArray& bytes) {
    bytes.resize(kLargestAssignmentFile + 1);
    qsizetype got = 0;
    // One read may give fewer bytes than asked, so each goes on from `got` until the file ends or
    // the buffer is full. An interrupted call is tried again.
    while (got < bytes.size()) {
        const ssize_t n =
            calls.Pread(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    // A file that grew after its size was checked fills the extra byte, and ReadAssignmentText
    // then reports it as too large.
    bytes.resize(got);
    return true;
}

// The teacher folder: a folder of the class folder's group, owned by root or a member, that
// others may not write.
std::optional<AssignmentLook> FolderFault(FileCalls& calls, const QString& classFolder, gid_t group,
                                          const GroupMember& member) {
    // An empty result lets the look go on; a value is the finished answer, which for a missing
    // folder is the default state None.
    const NameLook folder = LookAtName(calls, QFile::encodeName(AssignmentFolder(classFolder)));
    if (folder.kind == NameLook::Kind::Missing)
        return AssignmentLook();
    if (!folder.Found())
        return Unreachable();
    const struct stat& s = folder.status;
    if (folder.kind != NameLook::Kind::Folder)
        return Refused(AssignmentFault::FolderNotTeachers, s.st_uid);
    // Writing by the group is allowed, by others not: mode 0775 passes, 0777 is refused.
    if (s.st_gid != group || (s.st_mode & S_IWOTH) != 0 || !TrustedOwner(s.st_uid, group, member))
        return Refused(AssignmentFault::FolderNotTeachers, s.st_uid);
    return std::nullopt;
}

}  // namespace

QString AssignmentFolder(const QString& classFolder) {
    return QDir(classFolder).filePath(QStringLiteral("teacher"));
}

QString AssignmentPath(const QString& classFolder) {
    return QDir(AssignmentFolder(classFolder)).filePath(QStringLiteral("assignment"));
}

bool IsGroupMember(uid_t user, gid_t group) {
    // The strings in `pw` point into this buffer, so it must live as long as they are used.
    std::vector<char> buffer(kUserBuffer);
    passwd pw{};
    passwd* found = nullptr;
    // An unknown user is no error to getpwuid_r: it returns 0 and leaves `found` null, so both are
    // tested.
    if (getpwuid_r(user, &pw, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return false;
    // The user's own group comes first, because its member list need not name the user.
    if (pw.pw_gid == group)
        return true;
    const std::string name = pw.pw_name;
    std::vector<char> groupBuffer(kUserBuffer);
    struct group gr {};
    struct group* grFound = nullptr;
    if (getgrgid_r(group, &gr, groupBuffer.data(), groupBuffer.size(), &grFound) != 0 ||
        grFound == nullptr)
        return false;
    for (char** m = gr.gr_mem; m != nullptr && *m != nullptr; ++m)
        if (name == *m)
            return true;
    return false;
}

bool AssignmentStamp::operator==(const AssignmentStamp& o) const {
    if (error != o.error)
        return false;
    // With the same error on both sides there is no status to compare: two stamps of a missing
    // file are equal.
    if (error != 0)
        return true;
    const struct stat& a = status;
    const struct stat& b = o.status;
    // The modification time can be set to any value, so the change time is compared too. The
    // access time is left out, since merely reading the file must not look like a change.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mode == b.st_mode && a.st_uid == b.st_uid && a.st_gid == b.st_gid &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

AssignmentStamp StampAssignment(FileCalls& calls, const QString& classFolder) {
    AssignmentStamp stamp;
    const QByteArray path = QFile::encodeName(AssignmentPath(classFolder));
    // Lstat stamps a link itself, not the file it points to.
    if (calls.Lstat(path.constData(), &stamp.status) != 0) {
        stamp.error = errno;
        stamp.status = {};
    }
    return stamp;
}

AssignmentLook LookAtAssignment(FileCalls& calls, const QString& classFolder,
                                const GroupMember& member) {
    struct stat classStatus {};
    // Stat follows links, so the class folder itself may be reached through one.
    if (calls.Stat(QFile::encodeName(classFolder).constData(), &classStatus) != 0 ||
        !S_ISDIR(classStatus.st_mode))
        return Unreachable();
    // Every later check of folder and file owners is made against this group.
    const gid_t group = classStatus.st_gid;
    if (std::optional<AssignmentLook> fault = FolderFault(calls, classFolder, group, member))
        return *fault;
    const QByteArray path = QFile::encodeName(AssignmentPath(classFolder));
    const NameLook file = LookAtName(calls, path);
    if (file.kind == NameLook::Kind::Missing)
        return AssignmentLook();
    if (!file.Found())
        return Unreachable();
    if (file.kind != NameLook::Kind::File)
        return Refused(AssignmentFault::NotAFile, file.status.st_uid);
    OpenedFile opened = OpenLookedAt(calls, path, O_RDONLY, file);
    // The name was a regular file when looked at, so it has been replaced since. The earlier
    // status may describe another file, and no owner is given.
    if (opened.outcome == OpenedFile::Outcome::Link ||
        opened.outcome == OpenedFile::Outcome::NotAFile)
        return Refused(AssignmentFault::NotAFile);
    if (opened.outcome != OpenedFile::Outcome::Opened)
        return Refused(AssignmentFault::Unreadable, file.status.st_uid);
    // From here on owner, mode and size come from the opened file, not from the earlier look at
    // its name.
    const struct stat& s = opened.status;
    if (!TrustedOwner(s.st_uid, group, member))
        return Refused(AssignmentFault::Foreign, s.st_uid);
    if ((s.st_mode & S_IWOTH) != 0)
        return Refused(AssignmentFault::OpenToOthers, s.st_uid);
    // A file of exactly the largest size still passes.
    if (s.st_size > kLargestAssignmentFile)
        return Refused(AssignmentFault::TooLarge, s.st_uid);
    QByteArray bytes;
    if (!ReadAll(calls, opened.file.Fd(), bytes))
        return Refused(AssignmentFault::Unreadable, s.st_uid);
    const AssignmentText text = ReadAssignmentText(bytes);
    // The fault can be read unchecked, because ReadAssignmentText sets one whenever it gives no
    // assignment.
    if (!text.assignment)
        return Refused(FaultOfText(*text.fault), s.st_uid);
    AssignmentLook look;
    look.state = AssignmentLook::State::Found;
    look.assignment = text.assignment;
    return look;
}
