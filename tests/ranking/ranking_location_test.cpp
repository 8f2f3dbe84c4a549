// The choice between the program's directory and the player's data directory, and how an
// installed program knows that it is installed.
#include <gtest/gtest.h>

#include <ostream>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

#include "ranking/ranking_location.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/unprivileged_user.h"

namespace {

constexpr QFile::Permissions kDirReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser;
constexpr QFile::Permissions kDirReadWrite = kDirReadOnly | QFile::WriteOwner | QFile::WriteUser;

struct LocationCase {
    const char* what;
    // Prepares the program directory below the scratch directory and returns its path.
    std::function<QString(const QString& scratch)> programDir;
    bool installed;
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

// Tried as an ordinary player, whom a directory without write permission refuses.
TEST_P(ChooseRankingPathTest, ProgramDirectoryFirstThenDataDirectory) {
    if (RanAsUnprivilegedUser())
        return;
    QString programDir = GetParam().programDir(scratch_.Dir());
    QString dataDir = scratch_.Dir() + "/data";
    QString chosen = ChooseRankingPath(programDir, dataDir, GetParam().installed);
    QString expectedDir = GetParam().besideTheProgram ? programDir : dataDir;
    EXPECT_EQ(QDir::fromNativeSeparators(chosen), expectedDir + "/moji.rnk") << GetParam().what;
    EXPECT_FALSE(QFileInfo::exists(dataDir)) << "choosing creates nothing";
}

QString MakeDir(const QString& path, QFile::Permissions mode) {
    QDir().mkpath(path);
    QFile::setPermissions(path, mode);
    return path;
}

QString PortableCopyWithItsFile(const QString& s) {
    QDir().mkpath(s + "/bin");
    WriteBytes(s + "/bin/moji.rnk", QByteArray());
    return MakeDir(s + "/bin", kDirReadOnly);
}

constexpr bool kInstalled = true;
constexpr bool kBuildTreeOrPortable = false;

INSTANTIATE_TEST_SUITE_P(
    Directories, ChooseRankingPathTest,
    testing::Values(
        LocationCase{"writable program directory without a file",
                     [](const QString& s) { return MakeDir(s + "/bin", kDirReadWrite); },
                     kBuildTreeOrPortable, true},
        LocationCase{"a portable copy keeps its own file in a read-only directory",
                     PortableCopyWithItsFile, kBuildTreeOrPortable, true},
        LocationCase{"program directory the player may not write",
                     [](const QString& s) { return MakeDir(s + "/bin", kDirReadOnly); },
                     kBuildTreeOrPortable, false},
        // Below a plain file nothing can be created, whoever asks.
        LocationCase{"program directory that cannot exist",
                     [](const QString& s) {
                         WriteBytes(s + "/plain", "x");
                         return s + "/plain/bin";
                     },
                     kBuildTreeOrPortable, false},
        // Root, or a prefix in the player's home: data files do not belong in a bin directory.
        LocationCase{"installed where it could write beside itself",
                     [](const QString& s) { return MakeDir(s + "/bin", kDirReadWrite); },
                     kInstalled, false},
        LocationCase{"installed with scores an administrator placed beside it",
                     PortableCopyWithItsFile, kInstalled, true}));

TEST(RankingPathSeparators, NoSecondSeparatorAfterARootDirectory) {
    EXPECT_EQ(QDir::fromNativeSeparators(ChooseRankingPath("/", QString(), false)), "/moji.rnk");
    EXPECT_EQ(ChooseRankingPath("/", QString(), false), QDir::toNativeSeparators("/moji.rnk"));
}

TEST(RankingPathSeparators, WithoutADataDirectoryTheProgramDirectoryStays) {
    ScratchDir scratch;
    QString programDir = scratch.Dir() + "/plain/bin";
    WriteBytes(scratch.Dir() + "/plain", "x");
    EXPECT_EQ(QDir::fromNativeSeparators(ChooseRankingPath(programDir, QString(), true)),
              programDir + "/moji.rnk");
}

// The install rules and the program agree on the marker, whatever prefix is chosen when
// installing; the build tree this test runs from is no install.
TEST(InstalledProgram, IsRecognisedForAPrefixChosenOnlyAtInstallTime) {
    if (!QFileInfo(QStringLiteral(MOJI_BUILD_DIR)).isWritable())
        GTEST_SKIP() << "cmake --install writes its manifest into a build this user may not write";
    ScratchDir prefix;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(MOJI_CMAKE_COMMAND),
                  {"--install", QStringLiteral(MOJI_BUILD_DIR), "--prefix", prefix.Dir()});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    const QString programDir = prefix.Dir() + "/" MOJI_INSTALL_BINDIR;
    ASSERT_TRUE(QFileInfo::exists(programDir + "/moji"));
    EXPECT_TRUE(IsInstalledProgram(programDir));
    EXPECT_FALSE(IsInstalledProgram(QCoreApplication::applicationDirPath()));
    EXPECT_FALSE(IsInstalledProgram(prefix.Dir()));
}

// The build tree is no install: the ranking lies beside the program where it may be made.
TEST(DefaultRankingPath, LiesBesideThisProgramAndIsNotCreated) {
    QString programDir = QCoreApplication::applicationDirPath();
    QString path = QDir::fromNativeSeparators(DefaultRankingPath());
    QString expectedDir = QFileInfo(programDir).isWritable()
                              ? programDir
                              : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_EQ(path, expectedDir + "/moji.rnk");
    bool existedBefore = QFileInfo::exists(path);
    DefaultRankingPath();
    EXPECT_EQ(QFileInfo::exists(path), existedBefore);
}

}  // namespace
