// The class folder's file calls made to fail, and things planted in the moment between a
// look at a pupil's name and its opening: the pupil's game never reads what it did not look
// at, and the teacher's reading never reads it as the pupil's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "classroom/pupil/own_folder_file.h"
#include "classroom/teacher/class_folder_cache.h"
#include "classroom/teacher/pupil_file.h"
#include "files/file_names.h"
#include "tests/history/planted_files.h"
#include "tests/support/failing_file_calls.h"
#include "tests/support/pupil_files.h"

namespace {

// Puts something at `path` the first time the name is opened, just before the opening.
void PlantOnOpen(FailingFileCalls& calls, const QString& path,
                 std::function<void(const QString&)> plant) {
    calls.beforeOpen = [=, planted = false](const char* opened, int) mutable {
        if (planted || NativeName(path) != opened)
            return;
        planted = true;
        plant(path);
    };
}

// Another regular file renamed over the name, as if its game had replaced it.
void ReplaceByAnother(const QString& path, const QByteArray& bytes) {
    const QString other = path + QStringLiteral(".other");
    WriteFileBytes(other, bytes);
    ASSERT_EQ(rename(NativeName(other).constData(), NativeName(path).constData()), 0);
}

void ReplaceByLink(const QString& path, const QString& victim) {
    ASSERT_EQ(unlink(NativeName(path).constData()), 0);
    Plant(Planted::Link, path, victim);
}

struct Slipped {
    const char* what;
    std::function<void(const QString& path, const QString& victim)> plant;
    PupilFileFault teachersFault;
};

void PrintTo(const Slipped& c, std::ostream* os) {
    *os << c.what;
}

const Slipped kSlipped[] = {
    {"a link to another file",
     [](const QString& path, const QString& victim) { ReplaceByLink(path, victim); },
     PupilFileFault::Link},
    {"another file",
     [](const QString& path, const QString&) { ReplaceByAnother(path, "planted bytes"); },
     PupilFileFault::Busy},
    {"a pipe",
     [](const QString& path, const QString&) {
         ASSERT_EQ(unlink(NativeName(path).constData()), 0);
         Plant(Planted::Pipe, path, {});
     },
     PupilFileFault::NotAFile},
};

class SlippedInTest : public testing::TestWithParam<Slipped> {
  protected:
    QString Path() const { return dir_.filePath(QStringLiteral("aoki.mojiclass")); }
    QString Victim() const { return dir_.filePath(QStringLiteral("victim")); }

    QTemporaryDir dir_;
};

// The pupil's game finds its own file, and something else has taken the name when it opens
// it: none of it is read, and the thing planted and what it leads to stay as they are.
TEST_P(SlippedInTest, ThePupilsGameReadsNothingOfIt) {
    WritePupilFile(Path(), AokiRows());
    FailingFileCalls calls;
    std::string planted;
    std::string victim;
    PlantOnOpen(calls, Path(), [&](const QString& path) {
        GetParam().plant(path, Victim());
        planted = DescribeEntry(path);
        victim = DescribeEntry(Victim());
    });
    const OwnFileBytes read = ReadOwnFile(calls, Path(), 1 << 20);
    EXPECT_FALSE(read.Read());
    EXPECT_TRUE(read.bytes.isEmpty());
    ASSERT_FALSE(planted.empty()) << "planted while the name was opened";
    EXPECT_EQ(DescribeEntry(Path()), planted);
    EXPECT_EQ(DescribeEntry(Victim()), victim);
}

TEST_P(SlippedInTest, TheTeachersReadingSkipsIt) {
    WritePupilFile(Path(), AokiRows());
    FailingFileCalls calls;
    PlantOnOpen(calls, Path(), [&](const QString& path) { GetParam().plant(path, Victim()); });
    struct stat looked {};
    ASSERT_EQ(lstat(NativeName(Path()).constData(), &looked), 0);
    const PupilFileBytes read =
        ReadPupilFileBytes(calls, NativeName(Path()), looked, kLargestPupilFile, nullptr);
    EXPECT_EQ(read.fault, GetParam().teachersFault);
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path() + QStringLiteral("-journal")));
}

INSTANTIATE_TEST_SUITE_P(Planted, SlippedInTest, testing::ValuesIn(kSlipped));

// Whatever stops the teacher's reading of one file, the file is listed as unreadable, and
// read at the next reading.
TEST(PupilFileCalls, AFailedCallLeavesTheFileUnreadForNow) {
    const struct {
        const char* call;
        int nth;
    } cases[] = {{"Lstat", 1}, {"Open", 1}, {"Fstat", 1}, {"Fstat", 2}, {"Pread", 1}};
    QTemporaryDir dir;
    WritePupilFile(dir.filePath(QStringLiteral("aoki.mojiclass")), AokiRows());
    RefreshAsk ask;
    ask.folders = {dir.path()};
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " #" + std::to_string(c.nth));
        FailingFileCalls calls;
        calls.Fail(c.call, EIO, c.nth);
        ClassFolderCache cache(&calls);
        ClassReading reading = cache.Refresh(ask);
        ASSERT_EQ(reading.skipped.size(), 1u);
        EXPECT_EQ(reading.skipped[0].fault, PupilFileFault::Unreadable);
        EXPECT_TRUE(reading.pupils.empty());
        reading = cache.Refresh(ask);
        EXPECT_TRUE(reading.skipped.empty());
        EXPECT_EQ(reading.pupils.size(), 1u);
    }
}

}  // namespace
