// The ranking file on disk: created when missing, read whole, replaced whole and atomically,
// left alone when it may not be written.
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <csignal>

#include "core/module1.h"
#include "ranking/ranking_file.h"
#include "tests/ranking/ranking_fixtures.h"

namespace {

class RankingFileTest : public testing::Test {
  protected:
    QString Path() const { return scratch_.Path(); }

    RankingTable Load(RankingFile& file) {
        RankingTable table;
        file.LoadRanking(table, buffer_);
        return table;
    }

    ScratchDir scratch_;
    RankRecord buffer_;
};

TEST_F(RankingFileTest, MissingFileIsCreatedEmptyAndStaysEmptyWithoutASave) {
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.IsWritable());
    EXPECT_EQ(table.rankTimes[0], 3600);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    ASSERT_TRUE(QFileInfo::exists(Path()));
    EXPECT_EQ(QFileInfo(Path()).size(), 0);
}

TEST_F(RankingFileTest, MissingDirectoryIsMadeForTheFile) {
    QString path = scratch_.Dir() + "/data/Velmora/moji/moji.rnk";
    RankingFile file(path);
    RankingTable table;
    file.LoadRanking(table, buffer_);
    file.Close();
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(RankingFileTest, FirstSaveWritesNineHundredBytes) {
    RankingFile file(Path());
    RankingTable table = Load(file);
    table.rankTimes[Entry(7, 2)] = 75;
    table.rankNames[Entry(7, 2)] = QStringLiteral("abc");
    file.SaveRanking(table, buffer_);
    EXPECT_FALSE(file.IsOpen());

    QByteArray expected = EmptyPlaces();
    expected.replace(444, 12, Record("abc", 75));
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected));
}

TEST_F(RankingFileTest, LoadReadsWhatAnotherWriterStored) {
    QByteArray bytes = ClearedPlaces();
    bytes.replace(0, 12, QByteArray::fromHex("8e52936391be985920206400"));  // 山田太郎, 100 s
    WriteBytes(Path(), bytes);
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_EQ(table.rankNames[0], QStringLiteral("山田太郎      "));
    EXPECT_EQ(table.rankTimes[0], 100);
    EXPECT_EQ(table.rankNames[1], QStringLiteral("          "));
    EXPECT_EQ(table.rankTimes[1], 3600);
}

TEST_F(RankingFileTest, ShortFileIsReadAndTheSaveCompletesIt) {
    WriteBytes(Path(), Record("one", 10) + Record("two", 20));
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_EQ(table.rankTimes[1], 20);
    EXPECT_EQ(table.rankTimes[2], 3600);
    file.SaveRanking(table, buffer_);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(Record("one", 10) + Record("two", 20) + EmptyPlaces(73)));
}

TEST_F(RankingFileTest, BytesAfterRecordSeventyFiveSurviveSaveAndClear) {
    const QByteArray tail("written by something else\x01\x02", 27);
    WriteBytes(Path(), EmptyPlaces() + tail);

    RankingFile file(Path());
    RankingTable table = Load(file);
    table.rankTimes[0] = 9;
    file.SaveRanking(table, buffer_);
    QByteArray saved = ReadBytes(Path());
    EXPECT_EQ(Hex(saved.left(12)), Hex(Record("", 9)));
    EXPECT_EQ(Hex(saved.mid(900)), Hex(tail));

    Load(file);
    file.ClearRanking(buffer_);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(ClearedPlaces() + tail));
}

TEST_F(RankingFileTest, ClearEmptiesEveryRecord) {
    WriteBytes(Path(), Record("x", 5).repeated(75));
    RankingFile file(Path());
    Load(file);
    file.ClearRanking(buffer_);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(ClearedPlaces()));
    RankingTable table = Load(file);
    EXPECT_EQ(table.rankTimes[Entry(14, 4)], 3600);
}

// Read-only by its mode bits. The check looks at the bits, not only at access(), so this
// holds when the tests run as root, who may write anything.
struct ReadOnlyCase {
    const char* what;
    QFile::Permissions file;
    QFile::Permissions directory;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.what;
}

class ReadOnlyRankingTest : public RankingFileTest,
                            public testing::WithParamInterface<ReadOnlyCase> {
  protected:
    void TearDown() override {
        QFile::setPermissions(scratch_.Dir(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_P(ReadOnlyRankingTest, IsShownAsItIsAndNeverWritten) {
    const QByteArray original = Record("ro", 33) + EmptyPlaces(74);
    WriteBytes(Path(), original);
    ASSERT_TRUE(QFile::setPermissions(Path(), GetParam().file));
    ASSERT_TRUE(QFile::setPermissions(scratch_.Dir(), GetParam().directory));

    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_FALSE(file.IsWritable()) << GetParam().what;
    EXPECT_EQ(table.rankTimes[0], 33);
    table.rankTimes[0] = 1;
    file.SaveRanking(table, buffer_);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
    Load(file);
    file.ClearRanking(buffer_);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
}

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadUser;
constexpr QFile::Permissions kReadWrite = kReadOnly | QFile::WriteOwner | QFile::WriteUser;
constexpr QFile::Permissions kDirReadOnly = kReadOnly | QFile::ExeOwner | QFile::ExeUser;
constexpr QFile::Permissions kDirReadWrite = kReadWrite | QFile::ExeOwner | QFile::ExeUser;

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyRankingTest,
                         testing::Values(ReadOnlyCase{"read-only file", kReadOnly, kDirReadWrite},
                                         ReadOnlyCase{"read-only file in a read-only directory",
                                                      kReadOnly, kDirReadOnly}));

// Scores shared beside an installed program: the file may be written, its directory not.
TEST_F(RankingFileTest, WritableFileInAReadOnlyDirectoryIsStillSaved) {
    WriteBytes(Path(), Record("ro", 33) + EmptyPlaces(74));
    ASSERT_TRUE(QFile::setPermissions(scratch_.Dir(), kDirReadOnly));
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_TRUE(file.IsWritable());
    table.rankTimes[0] = 1;
    file.SaveRanking(table, buffer_);
    QFile::setPermissions(scratch_.Dir(), kDirReadWrite);
    const QByteArray saved = ReadBytes(Path());
    ASSERT_EQ(saved.size(), 900);
    EXPECT_EQ(Hex(saved.left(12)), Hex(Record("ro", 1)));
}

TEST_F(RankingFileTest, FileThatCannotBeOpenedShowsEmptyPlacesAndIsNotWritten) {
    // A directory in the file's place cannot be opened as a file, not even by root.
    ASSERT_TRUE(QDir().mkpath(Path()));
    RankingFile file(Path());
    RankingTable table = Load(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(table.rankTimes[0], 3600);
    EXPECT_EQ(table.rankNames[0], QString());
    file.SaveRanking(table, buffer_);
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

// A file-size limit makes every write past 100 bytes fail, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(RankingFileTest, FailedSaveLeavesTheOldFileWhole) {
    const QByteArray original = Record("keep", 44) + EmptyPlaces(74);
    WriteBytes(Path(), original);
    RankingFile file(Path());
    RankingTable table = Load(file);
    table.rankNames[0] = QStringLiteral("lost");
    {
        FileSizeLimit limit(100);
        file.SaveRanking(table, buffer_);
    }
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(original));
    EXPECT_EQ(QDir(scratch_.Dir()).entryList(QDir::Files), QStringList{"moji.rnk"})
        << "no temporary file is left behind";
}

}  // namespace
