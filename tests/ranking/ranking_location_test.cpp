// The choice between the program's directory and the player's data directory.
#include <gtest/gtest.h>

#include <ostream>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include "ranking/ranking_location.h"
#include "tests/ranking/ranking_fixtures.h"

namespace {

constexpr QFile::Permissions kDirReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser;
constexpr QFile::Permissions kDirReadWrite = kDirReadOnly | QFile::WriteOwner | QFile::WriteUser;

struct LocationCase {
    const char* what;
    // Prepares the program directory below the scratch directory and returns its path.
    std::function<QString(const QString& scratch)> programDir;
    bool besideTheProgram;
};

void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.what;
}

class ChooseRankingPathTest : public testing::TestWithParam<LocationCase> {
  protected:
    void TearDown() override { QFile::setPermissions(scratch_.Dir() + "/bin", kDirReadWrite); }
    ScratchDir scratch_;
};

TEST_P(ChooseRankingPathTest, ProgramDirectoryFirstThenDataDirectory) {
    QString programDir = GetParam().programDir(scratch_.Dir());
    QString dataDir = scratch_.Dir() + "/data";
    QString chosen = ChooseRankingPath(programDir, dataDir);
    QString expectedDir = GetParam().besideTheProgram ? programDir : dataDir;
    EXPECT_EQ(QDir::fromNativeSeparators(chosen), expectedDir + "/moji.rnk") << GetParam().what;
    EXPECT_FALSE(QFileInfo::exists(dataDir)) << "choosing creates nothing";
}

QString MakeDir(const QString& path, QFile::Permissions mode) {
    QDir().mkpath(path);
    QFile::setPermissions(path, mode);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Directories, ChooseRankingPathTest,
    testing::Values(
        LocationCase{"writable program directory without a file",
                     [](const QString& s) { return MakeDir(s + "/bin", kDirReadWrite); }, true},
        LocationCase{"a portable copy keeps its own file in a read-only directory",
                     [](const QString& s) {
                         QDir().mkpath(s + "/bin");
                         WriteBytes(s + "/bin/moji.rnk", QByteArray());
                         return MakeDir(s + "/bin", kDirReadOnly);
                     },
                     true},
        // Read-only by its mode bits, which counts even for root.
        LocationCase{"installed in a read-only directory",
                     [](const QString& s) { return MakeDir(s + "/bin", kDirReadOnly); }, false},
        // Below a plain file nothing can be created, whoever asks.
        LocationCase{"program directory that cannot exist",
                     [](const QString& s) {
                         WriteBytes(s + "/plain", "x");
                         return s + "/plain/bin";
                     },
                     false}));

TEST(RankingPathSeparators, NoSecondSeparatorAfterARootDirectory) {
    EXPECT_EQ(QDir::fromNativeSeparators(ChooseRankingPath("/", "/data")), "/moji.rnk");
    EXPECT_EQ(ChooseRankingPath("/", "/data"), QDir::toNativeSeparators("/moji.rnk"));
}

TEST(RankingPathSeparators, WithoutADataDirectoryTheProgramDirectoryStays) {
    ScratchDir scratch;
    QString programDir = scratch.Dir() + "/plain/bin";
    WriteBytes(scratch.Dir() + "/plain", "x");
    EXPECT_EQ(QDir::fromNativeSeparators(ChooseRankingPath(programDir, QString())),
              programDir + "/moji.rnk");
}

TEST(DefaultRankingPath, LiesBesideThisProgramAndIsNotCreated) {
    QString programDir = QCoreApplication::applicationDirPath();
    QString path = QDir::fromNativeSeparators(DefaultRankingPath());
    ASSERT_EQ(path, programDir + "/moji.rnk");
    bool existedBefore = QFileInfo::exists(path);
    DefaultRankingPath();
    EXPECT_EQ(QFileInfo::exists(path), existedBefore);
}

}  // namespace
