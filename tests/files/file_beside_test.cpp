// A file replaced whole through a new file beside it: whatever lay at the name is replaced
// and never followed, and a step that fails leaves the old file whole and nothing beside it.
#include "files/file_beside.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "files/file_names.h"
#include "tests/history/planted_files.h"
#include "tests/support/failing_file_calls.h"

namespace {

const QByteArray kNew("the new bytes, all of them");

class Scratch {
  public:
    QString Target() const { return dir_.filePath(QStringLiteral("target")); }
    QString Victim() const { return dir_.filePath(QStringLiteral("victim")); }
    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    // Every entry, hidden ones too.
    QStringList Entries() const {
        // QDir::System is needed for pipes and links to nothing to be listed; sorting by name lets
        // the tests compare with a fixed list.
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
    // Names beside the target, one after another: "target.new-1", "target.new-2" ...
    NameBeside Names() {
        // The maker holds a pointer to this object, which must outlive it, and the count lives
        // here, so a second maker goes on from the last number instead of starting at 1.
        return [this] { return NativeName(Target() + ".new-" + QString::number(++named_)); };
    }

  private:
    QTemporaryDir dir_;
    int named_ = 0;
};

QByteArray Bytes(const QString& path) {
    // A missing or unreadable file gives empty bytes, as an empty file does; the tests compare
    // with bytes that are not empty, so neither can pass for a good one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t Umask() {
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

struct AtTheName {
    const char* what;
    std::function<void(const Scratch&)> plant;
};

void PrintTo(const AtTheName& c, std::ostream* os) {
    *os << c.what;
}

class ReplaceWholeTest : public testing::TestWithParam<AtTheName> {};

TEST_P(ReplaceWholeTest, PutsTheNewBytesWholeInTheNamesPlace) {
    Scratch scratch;
    GetParam().plant(scratch);
    const std::string victim = DescribeEntry(scratch.Victim());
    SystemFileCalls calls;

    ASSERT_TRUE(ReplaceWhole(calls, scratch.Target(), scratch.Names(), 0640, kNew))
        << std::strerror(errno);
    struct stat status {};
    // lstat looks at the name itself; stat would follow a link left there and could report its
    // target as a regular file.
    ASSERT_EQ(lstat(NativeName(scratch.Target()).constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    // The requested mode passes through the process's mask, as in any creation: with a mask of
    // 077, 0640 comes out as 0600.
    EXPECT_EQ(status.st_mode & 07777, 0640u & ~Umask());
    EXPECT_EQ(Bytes(scratch.Target()), kNew);
    EXPECT_EQ(DescribeEntry(scratch.Victim()), victim) << "never followed";
    QStringList expected{QStringLiteral("target")};
    if (victim != "nothing")
        expected << QStringLiteral("victim");
    EXPECT_EQ(scratch.Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Planted, ReplaceWholeTest,
    testing::Values(
        AtTheName{"nothing", [](const Scratch&) {}},
        AtTheName{"an old file",
                  [](const Scratch& s) { WriteFileBytes(s.Target(), "the old bytes"); }},
        AtTheName{"a link to another file",
                  [](const Scratch& s) { Plant(Planted::Link, s.Target(), s.Victim()); }},
        AtTheName{"a link to nothing",
                  [](const Scratch& s) {
                      // The target is relative to the link's folder, so following the link would
                      // make a file "nowhere" in the scratch folder and the list of entries would
                      // show it.
                      ASSERT_EQ(symlink("nowhere", NativeName(s.Target()).constData()), 0);
                  }},
        AtTheName{"a pipe no one reads",
                  [](const Scratch& s) { Plant(Planted::Pipe, s.Target(), {}); }}));

struct FailedStep {
    const char* what;
    const char* call;
    int error;     // injected; 0 for a write that makes no progress
    int expected;  // errno after
};

void PrintTo(const FailedStep& c, std::ostream* os) {
    *os << c.what;
}

class FailedStepTest : public testing::TestWithParam<FailedStep> {};

// The step before writing is the caller's: here it changes the new file's mode, as the
// record's export gives it the mode of the file it replaces.
TEST_P(FailedStepTest, LeavesTheOldFileWholeAndNothingBeside) {
    const FailedStep& c = GetParam();
    Scratch scratch;
    WriteFileBytes(scratch.Target(), "the old bytes");
    // Differs from both the 0600 and the 0644 the new file is given, so the three modes cannot be
    // confused.
    ASSERT_EQ(chmod(NativeName(scratch.Target()).constData(), 0604), 0);
    const std::string before = DescribeEntry(scratch.Target());
    FailingFileCalls calls;
    calls.Fail(c.call, c.error);

    errno = 0;
    // The step goes through the same failing calls, so the "Fchmod" case fails in it, before any
    // byte is written.
    EXPECT_FALSE(ReplaceWhole(calls, scratch.Target(), scratch.Names(), 0600, kNew,
                              [&](int fd) { return calls.Fchmod(fd, 0644) == 0; }));
    // The cleanup runs after the failure and must not disturb errno. A write that makes no
    // progress brings no error of its own, so it is told as ENOSPC.
    EXPECT_EQ(errno, c.expected) << std::strerror(errno);
    EXPECT_EQ(DescribeEntry(scratch.Target()), before);
    EXPECT_EQ(scratch.Entries(), QStringList{QStringLiteral("target")});
    // Without an open there is no new file to remove; after each of the later failures it is
    // removed once. The std::string is there because == on two char pointers would compare
    // addresses.
    EXPECT_EQ(calls.Count("Unlink"), std::string(c.call) == "Open" ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FailedStepTest,
    testing::Values(FailedStep{"the new file cannot be made", "Open", EACCES, EACCES},
                    FailedStep{"the step before writing fails", "Fchmod", EPERM, EPERM},
                    FailedStep{"a write fails", "Pwrite", EIO, EIO},
                    FailedStep{"a write makes no progress", "Pwrite", 0, ENOSPC},
                    FailedStep{"the bytes cannot be made durable", "Fdatasync", EIO, EIO},
                    FailedStep{"the rename fails", "Rename", EXDEV, EXDEV}));

// A name already taken, by a file or a link of anyone's, is left as it is.
TEST(WriteBeside, ANameTakenIsTriedAgainUnderAnother) {
    Scratch scratch;
    WriteFileBytes(scratch.Target(), "the old bytes");
    WriteFileBytes(scratch.Path("target.new-1"), "someone's file");
    Plant(Planted::Link, scratch.Path("target.new-2"), scratch.Victim());
    const std::string taken[] = {DescribeEntry(scratch.Path("target.new-1")),
                                 DescribeEntry(scratch.Path("target.new-2")),
                                 DescribeEntry(scratch.Victim())};
    SystemFileCalls calls;

    FileBeside made = WriteBeside(calls, scratch.Target(), scratch.Names(), 0600, kNew);
    ASSERT_TRUE(made.IsWritten()) << std::strerror(errno);
    // Names 1 and 2 are refused, so the third is the first free one. The file stays there until
    // PutInPlace moves it over the target.
    EXPECT_EQ(made.Name(), NativeName(scratch.Path("target.new-3")));
    EXPECT_EQ(Bytes(scratch.Path("target.new-3")), kNew);
    ASSERT_TRUE(made.PutInPlace());
    EXPECT_EQ(Bytes(scratch.Target()), kNew);
    EXPECT_EQ(DescribeEntry(scratch.Path("target.new-1")), taken[0]);
    EXPECT_EQ(DescribeEntry(scratch.Path("target.new-2")), taken[1]);
    EXPECT_EQ(DescribeEntry(scratch.Victim()), taken[2]);
}

TEST(WriteBeside, EveryNameTakenMakesNothing) {
    Scratch scratch;
    WriteFileBytes(scratch.Path("always"), "taken");
    SystemFileCalls calls;
    int tries = 0;
    // The maker gives the same taken name each time, so WriteBeside has to give up by itself. The
    // test asks for more than one try without fixing the limit.
    const FileBeside made = WriteBeside(
        calls, scratch.Target(),
        [&] {
            ++tries;
            return NativeName(scratch.Path("always"));
        },
        0600, kNew);
    EXPECT_FALSE(made.IsWritten());
    EXPECT_EQ(errno, EEXIST);
    EXPECT_GT(tries, 1);
    EXPECT_EQ(Bytes(scratch.Path("always")), QByteArray("taken"));
    EXPECT_EQ(scratch.Entries(), QStringList{QStringLiteral("always")});
}

// The record's export writes all its files beside their names before any takes its name:
// one let go, or one whose close reports a failed write, goes and leaves the old file.
TEST(FileBeside, OneNotPutInPlaceGoesAndTheOldFileStays) {
    for (const bool closeFails : {false, true}) {
        SCOPED_TRACE(closeFails ? "the close fails" : "let go");
        Scratch scratch;
        WriteFileBytes(scratch.Target(), "the old bytes");
        FailingFileCalls calls;
        if (closeFails)
            calls.Fail("Close", EIO);
        {
            // The object lives only in this block: its destructor removes the new file, so the
            // folder is checked after the block ends.
            FileBeside made = WriteBeside(calls, scratch.Target(), scratch.Names(), 0600, kNew);
            ASSERT_TRUE(made.IsWritten());
            EXPECT_EQ(scratch.Entries().size(), 2);
            if (closeFails) {
                EXPECT_FALSE(made.Close());
                EXPECT_EQ(errno, EIO);
                // A failed close means that the bytes may not have reached the disk, so the file
                // no longer counts as written and cannot replace the old one.
                EXPECT_FALSE(made.IsWritten());
                EXPECT_FALSE(made.PutInPlace());
            }
        }
        EXPECT_EQ(Bytes(scratch.Target()), QByteArray("the old bytes"));
        EXPECT_EQ(scratch.Entries(), QStringList{QStringLiteral("target")});
    }
}

}  // namespace
