// The record's file calls made to fail one at a time: a look at a journal, a move aside
// halfway, a rename that cannot refuse to replace, every step of the export's writing, and
// the looks that choose the record's place. What the player is told names the file, and
// nothing is left half moved or half written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <vector>

#include "files/file_names.h"
#include "history/export/replaced_files.h"
#include "history/record/history_database.h"
#include "history/record/history_location.h"
#include "history/record/record_files.h"
#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/support/failing_file_calls.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry of a folder, hidden ones too.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Looked at in the order the file, the log, its shared memory, the rollback journal.
TEST(RecordFileCalls, AJournalThatCannotBeLookedAtIsNamedAndTheRowsWait) {
    ScratchRecord scratch;
    FailingFileCalls calls;
    calls.Fail("Lstat", EIO, 3);
    HistoryDatabase db(scratch.Path(), &calls);
    EXPECT_FALSE(db.WriteGame(Game(1)));
    EXPECT_EQ(db.Problem().fault, RecordFault::Failed);
    EXPECT_EQ(db.Problem().path, scratch.Path() + "-shm");
    EXPECT_EQ(db.Problem().detail, QString::fromLocal8Bit(std::strerror(EIO)));
    EXPECT_THAT(RecordProblemText(db.Problem()).toStdString(),
                HasSubstr((scratch.Path() + "-shm").toStdString()));
    EXPECT_EQ(db.PendingRows(), 1u);
    EXPECT_FALSE(QFileInfo::exists(scratch.Path())) << "nothing was opened";

    EXPECT_TRUE(db.WriteGame(Game(2))) << "the next look succeeds";
    EXPECT_THAT(db.Games(), ElementsAre(Game(1), Game(2)));
}

// The journals move first and the file last: whichever rename fails, the ones made are
// taken back, and the file and its journals stay together whole.
TEST(RecordFileCalls, AMoveAsideThatFailsAnywherePutsEverythingBack) {
    const char* const names[] = {"-wal", "-journal", ""};  // in the order they move
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        ScratchRecord scratch;
        for (const char* suffix : names)
            WriteFileBytes(scratch.Path() + QLatin1String(suffix), QByteArray("bytes") + suffix);
        const QStringList before = Entries(scratch.Dir());
        FailingFileCalls calls;
        calls.Fail("RenameNoReplace", EIO, failing);

        EXPECT_EQ(MoveRecordAside(calls, scratch.Path(), scratch.Path() + ".aside"), QString());
        EXPECT_EQ(calls.Count("RenameNoReplace"), 2 * failing - 1);
        EXPECT_EQ(Entries(scratch.Dir()), before);
        for (const char* suffix : names)
            EXPECT_EQ(Bytes(scratch.Path() + QLatin1String(suffix)), QByteArray("bytes") + suffix);
    }
}

// A filesystem that cannot rename without replacing: the plain rename takes a name only
// where nothing is.
TEST(RecordFileCalls, WithoutARenameThatRefusesToReplaceAFreeNameIsStillTaken) {
    ScratchRecord scratch;
    const QByteArray damaged(5000, '\x5a');
    WriteFileBytes(scratch.Path(), damaged);
    WriteFileBytes(scratch.Path() + ".damaged-20261225-083005", "an earlier one");
    FailingFileCalls calls;
    calls.Fail("RenameNoReplace", EINVAL, 0);

    HistoryDatabase db(scratch.Path(), &calls);
    db.SetClock([] { return QDateTime(QDate(2026, 12, 25), QTime(8, 30, 5)); });
    EXPECT_TRUE(db.WriteGame(Game(1)));
    const QString aside = db.TakeMovedAsidePath();
    EXPECT_EQ(QFileInfo(aside).fileName(), "history.sqlite.damaged-20261225-083005-2");
    EXPECT_EQ(Bytes(aside), damaged);
    EXPECT_EQ(Bytes(scratch.Path() + ".damaged-20261225-083005"), QByteArray("an earlier one"));
    EXPECT_GE(calls.Count("Rename"), 1);
}

// Three files over three earlier ones, as the export writes them.
struct ReplacedFilesTest : testing::Test {
    QTemporaryDir dir;
    std::vector<FileToWrite> files;
    QStringList paths;

    void SetUp() override {
        for (const char* name : {"record.csv", "record-mistakes.csv", "record-pairs.csv"}) {
            const QString path = dir.filePath(QLatin1String(name));
            WriteFileBytes(path, QByteArray("last week's ") + name);
            files.push_back({path, QByteArray("this week's ") + name});
            paths << path;
        }
    }
    // Which files hold this week's bytes.
    std::vector<bool> Replaced() const {
        std::vector<bool> replaced;
        for (const FileToWrite& file : files)
            replaced.push_back(Bytes(file.path) == file.bytes);
        return replaced;
    }
};

struct FailingStep {
    const char* what;
    const char* call;
    int error;
    int nth;
    int failing;  // which file is named
    int inPlace;
    const char* reason;  // in the player's words; the system's for none
};

void PrintTo(const FailingStep& c, std::ostream* os) {
    *os << c.what;
}

class ReplacedFilesStepTest : public ReplacedFilesTest,
                              public testing::WithParamInterface<FailingStep> {};

// No file but those put in place before the failing rename is changed, and nothing is
// left beside them.
TEST_P(ReplacedFilesStepTest, WritesAllOrNoneButThoseAlreadyInPlace) {
    const FailingStep& c = GetParam();
    FailingFileCalls calls;
    calls.Fail(c.call, c.error, c.nth);
    const std::optional<FilesNotWritten> failed = WriteReplacing(calls, files);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, paths[c.failing]);
    EXPECT_EQ(failed->inPlace, c.inPlace);
    EXPECT_EQ(failed->reason, c.reason != nullptr ? QString::fromUtf8(c.reason)
                                                  : QString::fromLocal8Bit(std::strerror(c.error)));
    std::vector<bool> expected(files.size(), false);
    for (int i = 0; i < c.inPlace; ++i)
        expected[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(Replaced(), expected);
    EXPECT_EQ(Entries(dir.path()),
              (QStringList{"record-mistakes.csv", "record-pairs.csv", "record.csv"}));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReplacedFilesStepTest,
    testing::Values(
        FailingStep{"the pairs' file cannot be made", "Open", EACCES, 3, 2, 0,
                    "書き込みが許されていません。"},
        FailingStep{"the mistakes' file takes no earlier mode", "Fchmod", EPERM, 2, 1, 0,
                    "書き込みが許されていません。"},
        FailingStep{"the pairs' file finds the disk full", "Pwrite", ENOSPC, 3, 2, 0,
                    "ディスクがいっぱいです。"},
        FailingStep{"the games' file cannot be made to last", "Fdatasync", EIO, 1, 0, 0, nullptr},
        FailingStep{"the closing of the mistakes' file reports a lost write", "Close", EIO, 2, 1, 0,
                    nullptr},
        FailingStep{"the mistakes' file cannot take its name", "Rename", EXDEV, 2, 1, 1, nullptr}));

// A file replaced keeps the mode it had; a new one has the usual mode.
TEST_F(ReplacedFilesTest, AReplacedFileKeepsItsMode) {
    ASSERT_EQ(chmod(NativeName(paths[1]).constData(), 0604), 0);
    ASSERT_TRUE(QFile::remove(paths[2]));
    const mode_t mask = umask(0);
    umask(mask);
    SystemFileCalls calls;
    ASSERT_FALSE(WriteReplacing(calls, files));
    EXPECT_EQ(Replaced(), (std::vector<bool>{true, true, true}));
    struct stat status {};
    ASSERT_EQ(stat(NativeName(paths[1]).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    ASSERT_EQ(stat(NativeName(paths[2]).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666u & ~mask);
}

// A folder of this user's alone would keep the record beside the program, unless the calls
// find an access list on it or cannot look at it.
class AccessListed : public FailingFileCalls {
  public:
    ssize_t Getxattr(const char* path, const char* name, void* value, std::size_t size) override {
        if (std::strcmp(name, "system.posix_acl_access") == 0)
            return 28;
        return FailingFileCalls::Getxattr(path, name, value, size);
    }
};

TEST(RecordFileCalls, ThePlaceBesideTheProgramIsTakenOnlyWhereEveryLookSaysSo) {
    QTemporaryDir program;
    QTemporaryDir data;
    ASSERT_TRUE(QFile::setPermissions(program.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString beside = QDir(program.path()).filePath(HistoryFileName());
    const QString inData = QDir(data.path()).filePath(HistoryFileName());
    SystemFileCalls system;
    ASSERT_EQ(ChooseHistoryPath(system, program.path(), data.path(), false), beside);

    AccessListed listed;
    EXPECT_EQ(ChooseHistoryPath(listed, program.path(), data.path(), false), inData);
    for (const char* call : {"Stat", "Lstat"}) {
        SCOPED_TRACE(call);
        FailingFileCalls failing;
        failing.Fail(call, EIO);
        EXPECT_EQ(ChooseHistoryPath(failing, program.path(), data.path(), false), inData);
    }
}

}  // namespace
