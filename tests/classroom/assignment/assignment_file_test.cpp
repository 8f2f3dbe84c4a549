// The look a game takes at DIR/teacher/assignment before it takes the assignment: only a
// regular file of root's or of a member of the class folder's group, in a teacher folder of
// that group, neither open to others, is read; anything else is refused with why and whose.
// And the teacher's writing of the file: whole, readable by all, taken back by removing it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "classroom/assignment/assignment_file.h"
#include "classroom/assignment/assignment_text.h"
#include "classroom/assignment/assignment_writing.h"
#include "tests/support/assignments.h"
#include "tests/support/failing_file_calls.h"

namespace {

// The ids need no accounts on the machine: ownership is set by number, and membership is answered
// by Member below, not by the system's group list.
constexpr gid_t kTeachers = 61000;
constexpr gid_t kOtherGroup = 61009;
constexpr uid_t kPupil = 61001;
constexpr uid_t kTeacher = 61003;

// Root is no member here, since Member(0, kTeachers) is false. That root's file is still taken in
// the table below shows that the look accepts root apart from the group.
bool Member(uid_t user, gid_t group) {
    return user == kTeacher && group == kTeachers;
}

// Gives an equal assignment at each call, so a test can compare what it read back with a fresh
// one.
Assignment Board4711() {
    return NumberedAssignment(QStringLiteral("0123456789abcdef"), {2, 1, false}, 4711);
}

// A class folder as the administrator makes it, with its teacher folder, in a scratch
// folder of root's; the teacher's file in it once Put.
class Folders {
  public:
    // The class folder comes first because mkdir makes no parents. The checks sit in Make because
    // an ASSERT cannot be used directly in a constructor.
    Folders() {
        // 03753 is setgid and sticky with rwx for the owner, r-x for the group and -wx for others:
        // pupils can add entries and pass through but not list them, and the sticky bit keeps them
        // from removing one another's.
        Make(Class(), 03753, 0, kTeachers);
        // 02775 lets the group write and others only read; the setgid bit hands the folder's group
        // to files made in it.
        Make(Teacher(), 02775, 0, kTeachers);
    }

    QString Class() const { return dir_.filePath(QStringLiteral("class")); }
    QString Teacher() const { return AssignmentFolder(Class()); }
    QString File() const { return AssignmentPath(Class()); }

    static void Make(const QString& path, mode_t mode, uid_t owner, gid_t group) {
        const QByteArray p = QFile::encodeName(path);
        // The mode given to mkdir is cut by the umask and cannot be relied on for the setgid bit,
        // so the folder starts private and Own sets the exact mode.
        ASSERT_EQ(mkdir(p.constData(), 0700), 0) << path.toStdString();
        Own(path, mode, owner, group);
    }
    static void Own(const QString& path, mode_t mode, uid_t owner, gid_t group) {
        const QByteArray p = QFile::encodeName(path);
        // The owner is changed before the mode, because a change of owner may clear the set-id
        // bits that chmod has to leave in place.
        ASSERT_EQ(lchown(p.constData(), owner, group), 0);
        ASSERT_EQ(chmod(p.constData(), mode), 0);
    }
    // The defaults make the file that is taken: the teacher's, 0644, in the teachers' group. A
    // case changes the one thing it is about. The group is not a parameter and stays kTeachers.
    void Put(const QByteArray& bytes, mode_t mode = 0644, uid_t owner = kTeacher) const {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Own(File(), mode, owner, kTeachers);
    }

  private:
    QTemporaryDir dir_;
};

AssignmentLook Look(const Folders& folders) {
    SystemFileCalls calls;
    return LookAtAssignment(calls, folders.Class(), Member);
}

// An empty fault is compared too and means that none may be reported; an empty owner means that
// the owner is not checked.
struct Case {
    const char* what;
    std::function<void(const Folders&)> make;
    AssignmentLook::State state;
    std::optional<AssignmentFault> fault;
    std::optional<uid_t> owner;
};

TEST(AssignmentFile, OnlyATeachersFileInTheTeachersFolderIsTaken) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make files of the pupils' and the teachers'";
    using S = AssignmentLook::State;
    using F = AssignmentFault;
    // Also the base of two bad files: the newer game's swaps format=1 for format=2, and the huge
    // one adds 100000 bytes to it.
    const QByteArray good = WriteAssignmentText(Board4711());
    // What is missing is told apart: no file or no teacher folder is None, no class folder is
    // Unreachable. A pipe must be refused by its type, as opening one to read would wait for a
    // writer.
    const Case cases[] = {
        {"the teacher's file", [&](const Folders& f) { f.Put(good); }, S::Found, {}, {}},
        {"root's file", [&](const Folders& f) { f.Put(good, 0644, 0); }, S::Found, {}, {}},
        {"the group may write it", [&](const Folders& f) { f.Put(good, 0664); }, S::Found, {}, {}},
        {"no file", [](const Folders&) {}, S::None, {}, {}},
        {"no teacher folder",
         [](const Folders& f) { QDir(f.Teacher()).removeRecursively(); },
         S::None,
         {},
         {}},
        {"no class folder",
         [](const Folders& f) { QDir(f.Class()).removeRecursively(); },
         S::Unreachable,
         {},
         {}},
        {"a pupil's file", [&](const Folders& f) { f.Put(good, 0644, kPupil); }, S::Refused,
         F::Foreign, kPupil},
        {"a file others may write", [&](const Folders& f) { f.Put(good, 0666); }, S::Refused,
         F::OpenToOthers, kTeacher},
        {"a teacher folder others may write",
         [&](const Folders& f) {
             // The file itself is good in this case and the next two, so only the folder can be
             // the reason for the refusal.
             f.Put(good);
             Folders::Own(f.Teacher(), 02777, 0, kTeachers);
         },
         S::Refused, F::FolderNotTeachers, 0},
        {"a teacher folder of another group",
         [&](const Folders& f) {
             f.Put(good);
             Folders::Own(f.Teacher(), 02775, 0, kOtherGroup);
         },
         S::Refused, F::FolderNotTeachers, 0},
        {"a teacher folder a pupil made",
         [&](const Folders& f) {
             f.Put(good);
             // Group and permissions would pass here; the pupil as owner is the one thing wrong.
             Folders::Own(f.Teacher(), 02755, kPupil, kTeachers);
         },
         S::Refused, F::FolderNotTeachers, kPupil},
        {"a link for the teacher folder",
         [&](const Folders& f) {
             ASSERT_TRUE(QDir(f.Teacher()).removeRecursively());
             // The link's target has a proper teacher folder's mode, owner and group, so following
             // the link would let it pass. The refusal must come from the link itself.
             Folders::Make(f.Class() + QStringLiteral(".elsewhere"), 02775, 0, kTeachers);
             ASSERT_TRUE(QFile::link(f.Class() + QStringLiteral(".elsewhere"), f.Teacher()));
         },
         S::Refused, F::FolderNotTeachers, 0},
        {"a link for the file",
         [&](const Folders& f) {
             f.Put(good);
             // The renamed file is still the teacher's, while the link belongs to root, who runs
             // this test. Owner 0 in the result shows that the link was looked at and not what it
             // points to.
             ASSERT_TRUE(QFile::rename(f.File(), f.Teacher() + QStringLiteral("/real")));
             ASSERT_TRUE(QFile::link(f.Teacher() + QStringLiteral("/real"), f.File()));
         },
         S::Refused, F::NotAFile, 0},
        {"a pipe for the file",
         [](const Folders& f) { ASSERT_EQ(mkfifo(QFile::encodeName(f.File()), 0644), 0); },
         S::Refused, F::NotAFile, 0},
        {"a folder for the file", [](const Folders& f) { Folders::Make(f.File(), 0755, 0, 0); },
         S::Refused, F::NotAFile, 0},
        {"a damaged file", [](const Folders& f) { f.Put("[assignment]\nformat=1\n"); }, S::Refused,
         F::Damaged, kTeacher},
        {"a newer game's file",
         [&](const Folders& f) { f.Put(QByteArray(good).replace("format=1", "format=2")); },
         S::Refused, F::Newer, kTeacher},
        {"a huge file", [&](const Folders& f) { f.Put(good + QByteArray(100000, '#')); },
         S::Refused, F::TooLarge, kTeacher},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New folders for each case, so what one case breaks cannot reach the next.
        const Folders folders;
        c.make(folders);
        const AssignmentLook look = Look(folders);
        EXPECT_EQ(look.state, c.state);
        EXPECT_EQ(look.fault, c.fault);
        if (c.owner) {
            EXPECT_EQ(look.owner, c.owner);
        }
        EXPECT_EQ(look.assignment.has_value(), c.state == S::Found);
        if (look.assignment) {
            EXPECT_EQ(*look.assignment, Board4711());
        }
    }
}

TEST(AssignmentFile, AStampChangesWithEveryNewFileWriteAndOwnerAndOnlyThen) {
    QTemporaryDir dir;
    const QString teacher = AssignmentFolder(dir.path());
    ASSERT_TRUE(QDir().mkpath(teacher));
    SystemFileCalls calls;
    const AssignmentStamp none = StampAssignment(calls, dir.path());
    // A missing file still gives a stamp, one that carries the error, so its later appearance
    // shows as a difference between two stamps.
    EXPECT_EQ(none.error, ENOENT);
    ASSERT_TRUE(PutAssignment(calls, dir.path(), Board4711()));
    const AssignmentStamp first = StampAssignment(calls, dir.path());
    EXPECT_EQ(first.error, 0);
    EXPECT_NE(first, none);
    EXPECT_EQ(StampAssignment(calls, dir.path()), first) << "nothing changed";
    Assignment next = Board4711();
    // Only the first digit of the id changes, so the text keeps its length: the file's size alone
    // could not tell the two apart.
    next.id = QStringLiteral("1123456789abcdef");
    ASSERT_TRUE(PutAssignment(calls, dir.path(), next));
    EXPECT_NE(StampAssignment(calls, dir.path()), first) << "a new file in its place";
    const AssignmentStamp second = StampAssignment(calls, dir.path());
    // Changes the permissions and leaves the content and its time of writing alone; the stamp must
    // differ all the same, since a file open to others is refused.
    ASSERT_EQ(chmod(QFile::encodeName(AssignmentPath(dir.path())).constData(), 0666), 0);
    EXPECT_NE(StampAssignment(calls, dir.path()), second) << "opened to others";
}

TEST(AssignmentFile, TheTeachersFileIsWrittenWholeForAllToReadAndTakenBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(AssignmentFolder(dir.path())));
    SystemFileCalls calls;
    // This umask takes every group and other bit from newly made files, so the right mode can come
    // only from setting it explicitly. It holds for the whole process and is put back before the
    // first ASSERT could leave the test.
    const mode_t umaskBefore = umask(077);
    const AssignmentWriting put = PutAssignment(calls, dir.path(), Board4711());
    umask(umaskBefore);
    ASSERT_TRUE(put);
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(AssignmentPath(dir.path())).constData(), &status), 0);
    // The type bits are compared along with the permissions, and lstat does not follow links, so a
    // link in the file's place would fail here.
    EXPECT_EQ(status.st_mode, S_IFREG | kAssignmentFileMode) << "whatever the teacher's umask";
    QFile file(AssignmentPath(dir.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), WriteAssignmentText(Board4711()));
    // Hidden entries are listed too, so that a temporary file left under a dotted name would be
    // seen.
    EXPECT_EQ(QDir(AssignmentFolder(dir.path()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("assignment")})
        << "nothing left beside it";

    EXPECT_TRUE(WithdrawAssignment(calls, dir.path()));
    EXPECT_FALSE(QFile::exists(AssignmentPath(dir.path())));
    EXPECT_TRUE(WithdrawAssignment(calls, dir.path())) << "nothing left to take back";
}

TEST(AssignmentFile, AWritingThatCannotBeDoneSaysWhyAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    SystemFileCalls system;
    using O = AssignmentWriting::Outcome;
    // The teacher folder is not made until below: neither writing nor withdrawing creates it, and
    // both report its absence.
    EXPECT_EQ(PutAssignment(system, dir.path(), Board4711()).outcome, O::NoFolder);
    EXPECT_EQ(WithdrawAssignment(system, dir.path()).outcome, O::NoFolder);
    ASSERT_TRUE(QDir().mkpath(AssignmentFolder(dir.path())));
    ASSERT_TRUE(PutAssignment(system, dir.path(), Board4711()));
    // Each row fails another step of the writing, the opening, the writing of bytes and the
    // renaming, with an error of another kind. The outcome sorts the error, and the errno is
    // passed on unchanged beside it.
    const struct {
        const char* call;
        int error;
        O outcome;
    } cases[] = {
        {"Open", EACCES, O::NotAllowed},
        {"Pwrite", ENOSPC, O::Full},
        {"Rename", EIO, O::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        FailingFileCalls calls;
        calls.Fail(c.call, c.error, 0);
        Assignment other = Board4711();
        // Differs from the number already in place, so a write that got through despite the error
        // would be read back as 1 and not 4711.
        other.number = 1;
        const AssignmentWriting w = PutAssignment(calls, dir.path(), other);
        EXPECT_EQ(w.outcome, c.outcome);
        EXPECT_EQ(w.error, c.error);
        // Looks through the real calls, so the failure set up for the writing cannot touch the
        // check.
        const AssignmentLook look = LookAtAssignment(system, dir.path(), Member);
        ASSERT_TRUE(look.assignment);
        EXPECT_EQ(look.assignment->number, 4711);
    }
    FailingFileCalls calls;
    // A refused removal gives the same outcome as a refused opening, and the assignment stays in
    // force because its file is still there.
    calls.Fail("Unlink", EACCES, 0);
    EXPECT_EQ(WithdrawAssignment(calls, dir.path()).outcome, O::NotAllowed);
    EXPECT_TRUE(QFile::exists(AssignmentPath(dir.path())));
}

}  // namespace
