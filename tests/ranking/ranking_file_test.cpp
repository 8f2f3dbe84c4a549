// The ranking file on disk: created when missing, read whole, replaced whole and atomically
// or written over without ever shrinking, left alone when it may not be written.
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>

#include "ranking/ranking_file.h"
#include "tests/ranking/ranking_file_fixture.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_user.h"

namespace {

// Runs RankingFile on real files in a scratch directory and compares the bytes left on disk with
// records built by hand. A test usually puts bytes in place with WriteBytes, has Load read them
// into a table, lets Save apply an edit and write, or calls ClearRanking, and reads the file back
// with ReadBytes. A save or a clear leaves the file closed, so a test that goes on afterwards
// loads again. The parameterised suites take away permissions or limit the file size to force
// refusals and half-done writes.
TEST_F(RankingFileTest, MissingFileIsCreatedEmptyAndStaysEmptyWithoutASave) {
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.IsWritable());
    EXPECT_EQ(table.rankTimes[0], 3600);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    ASSERT_TRUE(QFileInfo::exists(Path()));
    // The 3600 seconds above exist only in the table: creating the file puts no records in it, and
    // the 900 bytes appear only with a save.
    EXPECT_EQ(QFileInfo(Path()).size(), 0);
}

TEST_F(RankingFileTest, MissingDirectoryIsMadeForTheFile) {
    QString path = scratch_.Dir() + "/data/Velmora/moji/moji.rnk";
    RankingFile file(path);
    RankingTable table;
    file.LoadRanking(table);
    file.Close();
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(RankingFileTest, FirstSaveWritesNineHundredBytes) {
    RankingFile file(Path());
    Load(file);
    Save(file, [](RankingTable& now) {
        now.rankTimes[Entry(7, 2)] = 75;
        now.rankNames[Entry(7, 2)] = QStringLiteral("abc");
    });
    EXPECT_FALSE(file.IsOpen());

    QByteArray expected = EmptyPlaces();
    // Entry(7, 2) is 7 * 5 + 2 = 37, and 37 records of 12 bytes come before it, so its record
    // starts at byte 444. Replacing 12 bytes by 12 keeps the total at 900.
    expected.replace(444, 12, Record("abc", 75));
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected));
}

TEST_F(RankingFileTest, LoadReadsWhatAnotherWriterStored) {
    QByteArray bytes = ClearedPlaces();
    bytes.replace(0, 12, QByteArray::fromHex("8e52936391be985920206400"));  // 山田太郎, 100 s
    WriteBytes(Path(), bytes);
    RankingFile file(Path());
    RankingTable table = Load(file);
    // The four characters take eight of the ten name bytes and two blanks fill the rest, yet the
    // loaded name is ten characters long, padded with six blanks.
    EXPECT_EQ(table.rankNames[0], QStringLiteral("山田太郎      "));
    EXPECT_EQ(table.rankTimes[0], 100);
    EXPECT_EQ(table.rankNames[1], QStringLiteral("          "));
    // Zero seconds in a record mean an empty place and are read as 3600.
    EXPECT_EQ(table.rankTimes[1], 3600);
}

TEST_F(RankingFileTest, ShortFileIsReadAndTheSaveCompletesIt) {
    WriteBytes(Path(), Record("one", 10) + Record("two", 20));
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_EQ(table.rankTimes[1], 20);
    EXPECT_EQ(table.rankTimes[2], 3600);
    Save(file);
    // The 24 bytes that were there stay as they are and 73 empty places follow: 24 + 73 * 12 =
    // 900.
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(Record("one", 10) + Record("two", 20) + EmptyPlaces(73)));
}

TEST_F(RankingFileTest, BytesAfterRecordSeventyFiveSurviveSaveAndClear) {
    const QByteArray tail("written by something else\x01\x02", 27);
    WriteBytes(Path(), EmptyPlaces() + tail);

    RankingFile file(Path());
    Load(file);
    Save(file, [](RankingTable& now) { now.rankTimes[0] = 9; });
    QByteArray saved = ReadBytes(Path());
    EXPECT_EQ(Hex(saved.left(12)), Hex(Record("", 9)));
    EXPECT_EQ(Hex(saved.mid(900)), Hex(tail));

    Load(file);
    file.ClearRanking();
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(ClearedPlaces() + tail));
}

TEST_F(RankingFileTest, ClearEmptiesEveryRecord) {
    WriteBytes(Path(), Record("x", 5).repeated(75));
    RankingFile file(Path());
    Load(file);
    file.ClearRanking();
    EXPECT_FALSE(file.IsOpen());
    // A cleared place holds zero seconds on disk, unlike the 3600 a first save writes, but both
    // load as 3600.
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(ClearedPlaces()));
    RankingTable table = Load(file);
    EXPECT_EQ(table.rankTimes[Entry(14, 4)], 3600);
}

// Read-only by its mode bits, tried as an ordinary player (root passes every check).
struct ReadOnlyCase {
    const char* what;
    QFile::Permissions file;
    QFile::Permissions directory;
};

// GoogleTest calls this to print a parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.what;
}

class ReadOnlyRankingTest : public RankingFileTest,
                            public testing::WithParamInterface<ReadOnlyCase> {
  protected:
    // Files can't be removed from a directory without write permission, so it is given back before
    // the scratch directory is deleted.
    void TearDown() override { QFile::setPermissions(scratch_.Dir(), kDirReadWrite); }
};

TEST_P(ReadOnlyRankingTest, IsShownAsItIsAndNeverWritten) {
    if (RanAsUnprivilegedUser())
        return;
    const QByteArray original = Record("ro", 33) + EmptyPlaces(74);
    WriteBytes(Path(), original);
    ASSERT_TRUE(QFile::setPermissions(Path(), GetParam().file));
    ASSERT_TRUE(QFile::setPermissions(scratch_.Dir(), GetParam().directory));

    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_FALSE(file.IsWritable()) << GetParam().what;
    EXPECT_EQ(table.rankTimes[0], 33);
    EXPECT_EQ(Save(file, [](RankingTable& now) { now.rankTimes[0] = 1; }),
              SaveOutcome::FileNotWritable);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
    Load(file);
    EXPECT_EQ(file.ClearRanking(), SaveOutcome::FileNotWritable);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
}

// Replacing a file by renaming needs permission on the directory only, so in the first case a
// replacement would succeed; the file's own mode has to be what stops it.
INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyRankingTest,
                         testing::Values(ReadOnlyCase{"read-only file", kReadOnly, kDirReadWrite},
                                         ReadOnlyCase{"read-only file in a read-only directory",
                                                      kReadOnly, kDirReadOnly}));

// Room for the lock file, not for a whole ranking.
constexpr rlim_t kTooSmallForARanking = 400;
constexpr rlim_t kNoLimit = RLIM_INFINITY;

const QByteArray kTail("written by something else\x01\x02", 27);

// Scores shared beside an installed program: the file may be written, its directory not,
// so there is no room for a replacement beside it and the records are written over it.
struct InPlaceCase {
    const char* what;
    QByteArray before;
    rlim_t fileSizeLimit;
    QByteArray after;
    SaveOutcome outcome;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) {
    *os << c.what;
}

class InPlaceSaveTest : public RankingFileTest, public testing::WithParamInterface<InPlaceCase> {
  protected:
    void TearDown() override { QFile::setPermissions(scratch_.Dir(), kDirReadWrite); }
};

TEST_P(InPlaceSaveTest, NeverLeavesTheFileShorterOrMixed) {
    if (RanAsUnprivilegedUser())
        return;
    const InPlaceCase& c = GetParam();
    WriteBytes(Path(), c.before);
    // Taken away only after the file exists, because nothing can be created here from now on.
    ASSERT_TRUE(QFile::setPermissions(scratch_.Dir(), kDirReadOnly));
    RankingFile file(Path());
    Load(file);
    ASSERT_TRUE(file.IsWritable()) << c.what;
    {
        // The braces keep the limit to the save alone, so the reads and checks after it are not
        // affected.
        FileSizeLimit limit(c.fileSizeLimit);
        EXPECT_EQ(Save(file, [](RankingTable& now) { now.rankTimes[0] = 1; }), c.outcome) << c.what;
    }
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(c.after)) << c.what;
    EXPECT_EQ(QDir(scratch_.Dir()).entryList(QDir::Files), QStringList{"moji.rnk"}) << c.what;
}

// With 400 bytes allowed, a write of 900 cannot finish, and what got through may end inside a
// record, as 33 whole records make 396. The third case therefore needs the old bytes written back,
// and the fourth needs the file cut back to its 24 bytes if it grew on the way.
INSTANTIATE_TEST_SUITE_P(
    Directories, InPlaceSaveTest,
    testing::Values(InPlaceCase{"the records are written over and the tail is kept",
                                Record("ro", 33) + EmptyPlaces(74) + kTail, kNoLimit,
                                Record("ro", 1) + EmptyPlaces(74) + kTail, SaveOutcome::Saved},
                    InPlaceCase{"a short file grows to a whole ranking", Record("one", 10),
                                kNoLimit, Record("one", 1) + EmptyPlaces(74), SaveOutcome::Saved},
                    InPlaceCase{"a write that fails puts the old bytes back",
                                Record("ro", 33) + EmptyPlaces(74) + kTail, kTooSmallForARanking,
                                Record("ro", 33) + EmptyPlaces(74) + kTail, SaveOutcome::DiskFull},
                    InPlaceCase{"a short file that cannot grow keeps its size",
                                Record("one", 10) + Record("two", 20), kTooSmallForARanking,
                                Record("one", 10) + Record("two", 20), SaveOutcome::DiskFull}));

TEST_F(RankingFileTest, FileThatCannotBeOpenedShowsEmptyPlacesAndIsNotWritten) {
    // A directory in the file's place cannot be opened as a file, not even by root.
    ASSERT_TRUE(QDir().mkpath(Path()));
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(table.rankTimes[0], 3600);
    // A place that was never read has an empty name, while one read from a file has ten blanks.
    EXPECT_EQ(table.rankNames[0], QString());
    EXPECT_EQ(Save(file), SaveOutcome::NotAFile);
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(RankingFileTest, FailedReplacementLeavesTheOldFileWhole) {
    const QByteArray original = Record("keep", 44) + EmptyPlaces(74);
    WriteBytes(Path(), original);
    RankingFile file(Path());
    Load(file);
    {
        // The directory is writable here, so the new content goes to a temporary file and the
        // limit stops it there, before it could take the old file's place.
        FileSizeLimit limit(kTooSmallForARanking);
        EXPECT_EQ(Save(file, [](RankingTable& now) { now.rankNames[0] = QStringLiteral("lost"); }),
                  SaveOutcome::DiskFull);
    }
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
    EXPECT_EQ(QDir(scratch_.Dir()).entryList(QDir::Files), QStringList{"moji.rnk"})
        << "no temporary or lock file is left behind";
}

}  // namespace
