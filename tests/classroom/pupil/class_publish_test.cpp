// A pupil's publishes into a class folder: each ended game goes in once, with its mistakes
// and pairs, as a complete segment readable by the teachers alone; a game in play never does;
// what the file older games wrote already holds is left out; a folder out of reach, read-only
// or full keeps nothing half-written and gets every game once it is back; a name found taken
// is never replaced; and merges keep the files few.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "classroom/pupil/publish_lock.h"
#include "classroom/pupil_segments/segment_publishing.h"
#include "files/file_names.h"
#include "tests/classroom/pupil/publish_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/support/failing_file_calls.h"
#include "tests/support/pupil_files.h"

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

mode_t ModeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(lstat(NativeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode;
}

QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file calls made in the class folder fail; those on the pupil's own files do not.
class FailingInFolder : public FailingFileCalls {
  public:
    explicit FailingInFolder(const QString& folder) : folder_(NativeName(folder)) {}
    int openError = 0;

    int Open(const char* path, int flags, mode_t mode) override {
        if (openError != 0 && QByteArray(path).startsWith(folder_)) {
            errno = openError;
            return -1;
        }
        return FailingFileCalls::Open(path, flags, mode);
    }

  private:
    QByteArray folder_;
};

void ExpectEachGameOnce(const PublishScratch& s) {
    const PublishedLines published = s.Published();
    EXPECT_EQ(published.tables, s.Recorded());
    EXPECT_THAT(published.Twice(), IsEmpty());
    EXPECT_THAT(published.replaced, IsEmpty());
}

TEST(ClassPublish, EachEndedGameGoesInOnceWithItsRowsAndAGameInPlayNever) {
    PublishScratch s;
    s.Ended(1, 2, 3);
    s.Ended(2, 0, 1);
    s.InPlay(3);
    const PublishOutcome first = s.Publish();
    EXPECT_EQ(first.reach, ClassReach::Reached);
    EXPECT_EQ(first.games, 2);
    EXPECT_EQ(first.segments, 1);
    const QStringList names = s.Names();
    ASSERT_THAT(names, SizeIs(1)) << "one segment, nothing on its way left behind";
    EXPECT_TRUE(AllSegments(names));
    EXPECT_EQ(ModeOf(s.InFolder(names[0])), S_IFREG | 0640u);
    EXPECT_GT(first.bytesWritten, 0);
    EXPECT_EQ(first.bytesWritten, QFileInfo(s.InFolder(names[0])).size());
    ExpectEachGameOnce(s);
    EXPECT_THAT(s.Published().tables.at("games"), SizeIs(2));
    EXPECT_THAT(s.Published().tables.at("mistakes"), SizeIs(2));
    EXPECT_THAT(s.Published().tables.at("pairs"), SizeIs(4));

    const PublishOutcome nothing = s.Publish();
    EXPECT_EQ(nothing.reach, ClassReach::Reached);
    EXPECT_EQ(nothing.segments, 0) << "nothing ended since";
    EXPECT_EQ(s.Names(), names);

    ASSERT_TRUE(s.Own().WriteGame(Game(3)));
    EXPECT_EQ(s.Publish().games, 1);
    EXPECT_THAT(s.Names(), SizeIs(2));
    ExpectEachGameOnce(s);
}

// The recorder's game stays in play after a stuck board, whose row says stuck meanwhile.
TEST(ClassPublish, TheGameInPlayIsLeftOutThoughItsRowSaysStuck) {
    PublishScratch s;
    s.Ended(1);
    Play(s.Own(), Game(2, GameEnding::Stuck), 1, 1);
    s.Ended(3);
    EXPECT_EQ(s.Publish({Game(2).game}).games, 2);
    EXPECT_THAT(s.Published().timesFound,
                ::testing::Not(::testing::Contains(::testing::Key(Game(2).game.toStdString()))));
    GameRow cleared = Game(2);
    cleared.undos = 1;
    ASSERT_TRUE(s.Own().WriteGame(cleared));
    EXPECT_EQ(s.Publish().games, 1);
    ExpectEachGameOnce(s);
}

TEST(ClassPublish, AGameOfAnAssignmentKeepsItInTheFolder) {
    PublishScratch s;
    GameRow given = Game(1);
    given.assignment = QStringLiteral("week-3");
    Play(s.Own(), given, 0, 1);
    ASSERT_EQ(s.Publish().games, 1);
    ASSERT_THAT(s.Published().tables.at("games"), SizeIs(1));
    EXPECT_THAT(s.Published().tables.at("games")[0], ::testing::EndsWith("|week-3"));
}

struct Older {
    const char* what;
    std::function<void(const QString& path)> make;
    std::vector<int> published;  // games of 1, 2, 3 the first publish puts in
};

void PrintTo(const Older& o, std::ostream* os) {
    *os << o.what;
}

// The file older games wrote holds game 1 ended and game 2 still in play.
void WriteOlderFile(const QString& path) {
    PupilRows rows;
    rows.games = {Game(1)};
    rows.inPlay = {Game(2)};
    WritePupilFile(path, rows);
}

class OlderFileTest : public testing::TestWithParam<Older> {};

TEST_P(OlderFileTest, TheFirstPublishLeavesOutWhatItHoldsAsEndedAndNoLaterOneReadsIt) {
    PublishScratch s;
    const QString older = s.InFolder(LegacyFileName(kPupil));
    GetParam().make(older);
    const QByteArray before = ReadFileBytes(older);
    for (int n : {1, 2, 3})
        s.Ended(n);
    FailingFileCalls calls;
    int olderOpened = 0;
    calls.beforeOpen = [&](const char* path, int) { olderOpened += NativeName(older) == path; };
    EXPECT_EQ(s.Publish(calls).games, static_cast<int>(GetParam().published.size()));
    std::vector<std::string> games;
    for (const auto& [game, times] : s.Published().timesFound)
        games.push_back(game);
    std::vector<std::string> want;
    for (int n : GetParam().published)
        want.push_back(Game(n).game.toStdString());
    EXPECT_EQ(games, want);
    EXPECT_EQ(ReadFileBytes(older), before) << "never written";

    s.Ended(4);
    const int openedFirst = olderOpened;
    EXPECT_EQ(s.Publish(calls).games, 1);
    EXPECT_EQ(olderOpened, openedFirst) << "read at the folder's first publish alone";
}

INSTANTIATE_TEST_SUITE_P(
    Older, OlderFileTest,
    testing::Values(
        Older{"none", [](const QString&) {}, {1, 2, 3}},
        Older{"the record's layout", WriteOlderFile, {2, 3}},
        Older{"damaged", [](const QString& p) { WriteFileBytes(p, "SQLite format 3"); }, {1, 2, 3}},
        Older{"a folder", [](const QString& p) { QDir().mkpath(p); }, {1, 2, 3}}),
    [](const testing::TestParamInfo<Older>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// An emptied record numbers its rows from 1 again, under the folder's mark.
TEST(ClassPublish, AfterTheRecordIsEmptiedItsNewGamesGoInToo) {
    PublishScratch s;
    for (int n : {1, 2, 3})
        s.Ended(n);
    ASSERT_EQ(s.Publish().games, 3);
    ASSERT_TRUE(s.Own().Clear());
    s.Ended(7);
    s.Ended(8);
    EXPECT_EQ(s.Publish().games, 2);
    const PublishedLines published = s.Published();
    EXPECT_THAT(published.timesFound, SizeIs(5)) << "the erased games stay the teacher's";
    EXPECT_THAT(published.Twice(), IsEmpty());
}

struct Fault {
    const char* what;
    const char* call;
    int error;
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.what;
}

class FolderFaultTest : public testing::TestWithParam<Fault> {};

TEST_P(FolderFaultTest, NothingHalfWrittenStaysAndEveryGameArrivesOnceItIsBack) {
    PublishScratch s;
    s.Ended(1);
    s.Ended(2);
    FailingInFolder failing(s.Folder());
    if (std::string(GetParam().call) == "Open")
        failing.openError = GetParam().error;
    else
        failing.Fail(GetParam().call, GetParam().error, 0);
    const PublishOutcome away = s.Publish(failing);
    EXPECT_EQ(away.reach, ClassReach::Unreachable);
    EXPECT_EQ(away.games, 0);
    EXPECT_THAT(s.Names(), IsEmpty()) << "no segment, nothing on its way";

    s.Ended(3);
    const PublishOutcome back = s.Publish();
    EXPECT_EQ(back.reach, ClassReach::Reached);
    EXPECT_EQ(back.games, 3);
    EXPECT_TRUE(AllSegments(s.Names()));
    ExpectEachGameOnce(s);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FolderFaultTest,
    testing::Values(Fault{"read_only", "Open", EROFS}, Fault{"no_write_permission", "Open", EACCES},
                    Fault{"full", "Pwrite", ENOSPC}, Fault{"quota", "Pwrite", EDQUOT},
                    Fault{"flush_fails", "Fdatasync", EIO},
                    Fault{"close_reports_failed_write", "Close", EIO},
                    Fault{"rename_refused", "RenameNoReplace", EACCES}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.what); });

TEST(ClassPublish, AFolderMissingIsOutOfReachAndGetsEveryGameOnceItIsMade) {
    PublishScratch s;
    ASSERT_TRUE(QDir(s.Folder()).removeRecursively());
    s.Ended(1);
    EXPECT_EQ(s.Publish().reach, ClassReach::Unreachable);
    ASSERT_TRUE(QDir().mkpath(s.Folder()));
    s.Ended(2);
    EXPECT_EQ(s.Publish().games, 2);
    ExpectEachGameOnce(s);
}

class TakenNameTest : public testing::TestWithParam<int> {};

// EEXIST where the rename replaces nothing; EPERM where a sticky folder keeps another user's
// file from being replaced.
TEST_P(TakenNameTest, TheSegmentGoesUnderAnotherNameAndThePupilIsTold) {
    PublishScratch s;
    s.Ended(1);
    FailingFileCalls calls;
    calls.Fail("RenameNoReplace", GetParam(), 1);
    const PublishOutcome taken = s.Publish(calls);
    EXPECT_EQ(taken.reach, ClassReach::Planted);
    EXPECT_EQ(taken.games, 1);
    EXPECT_EQ(calls.Count("RenameNoReplace"), 2);
    EXPECT_THAT(s.Names(), SizeIs(1));
    EXPECT_EQ(s.Publish().segments, 0) << "the segment is known under the name it went to";
    EXPECT_EQ(s.Publish().reach, ClassReach::Reached);
    ExpectEachGameOnce(s);
}

INSTANTIATE_TEST_SUITE_P(Errors, TakenNameTest, testing::Values(EEXIST, EPERM));

class PlantedNameTest : public testing::TestWithParam<const char*> {};

// Another user's file at the name older games wrote, or at a journal SQLite would keep beside
// it, stops nothing and is never touched: the pupil is told.
TEST_P(PlantedNameTest, GamesStillGoInAndThePupilIsToldOfIt) {
    if (!CanPlant(Planted::OtherUsersFile))
        GTEST_SKIP() << "only root can give a file to another user";
    PublishScratch s;
    const QString planted = s.InFolder(LegacyFileName(kPupil) + QLatin1String(GetParam()));
    Plant(Planted::OtherUsersFile, planted, {});
    const std::string before = DescribeEntry(planted);
    s.Ended(1);
    const PublishOutcome outcome = s.Publish();
    EXPECT_EQ(outcome.reach, ClassReach::Planted);
    EXPECT_EQ(outcome.games, 1);
    EXPECT_EQ(DescribeEntry(planted), before);
    ExpectEachGameOnce(s);
    ASSERT_TRUE(QFile::remove(planted));
    EXPECT_EQ(s.Publish().reach, ClassReach::Reached) << "the line goes with the file";
}

INSTANTIATE_TEST_SUITE_P(Names, PlantedNameTest, testing::Values("", "-journal", "-wal", "-shm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return *info.param == 0 ? std::string("older_file")
                                                     : std::string(info.param + 1);
                         });

// One game a publish: eight segments of a tier become one of the next, and what they were
// goes from the folder.
TEST(ClassPublish, MergesKeepTheFilesFewAndEveryGameOnce) {
    PublishScratch s;
    int merges = 0;
    for (int n = 1; n <= 70; ++n) {
        s.Ended(n, n % 2, 1);
        const PublishOutcome outcome = s.Publish();
        ASSERT_EQ(outcome.reach, ClassReach::Reached) << "game " << n;
        merges += outcome.merges;
        ASSERT_LE(s.Names().size(), 15) << "game " << n;
    }
    EXPECT_EQ(merges, 9) << "eight of tier 0, then one of tier 1";
    // 70 = 64 in one of tier 2, and six of tier 0.
    EXPECT_THAT(s.Names(), SizeIs(7));
    EXPECT_TRUE(AllSegments(s.Names()));
    ExpectEachGameOnce(s);
}

// A long record put in at once is a segment of the tier its games make, not of the first:
// the games after it are merged among themselves, never with it.
TEST(ClassPublish, ALongRecordPutInAtOnceIsNotMergedAgainWithEachFewGames) {
    PublishScratch s;
    for (int n = 1; n <= 600; ++n)
        s.Ended(n, 0, 1);
    ASSERT_EQ(s.Publish().segments, 1);
    for (int n = 601; n <= 607; ++n) {
        s.Ended(n, 0, 1);
        ASSERT_EQ(s.Publish().merges, 0) << "game " << n;
    }
    EXPECT_THAT(s.Names(), SizeIs(8));
    s.Ended(608, 0, 1);
    EXPECT_EQ(s.Publish().merges, 1);
    EXPECT_THAT(s.Names(), SizeIs(2)) << "the long one, and the eight after it merged";
    ExpectEachGameOnce(s);
}

// Another game of the same record holds the lock: it puts these games in too.
TEST(ClassPublish, WhileAnotherGameOfTheRecordPublishesThisOneLeavesItToIt) {
    PublishScratch s;
    s.Ended(1);
    SystemFileCalls calls;
    PublishLock other(calls);
    ASSERT_EQ(other.Take(s.RecordPath(), std::chrono::milliseconds(0)), PublishLock::Taken::Held);
    const PublishOutcome busy = s.Publish();
    EXPECT_EQ(busy.reach, ClassReach::Unknown);
    EXPECT_THAT(s.Names(), IsEmpty());
    other.Release();
    EXPECT_EQ(s.Publish().games, 1);
}

}  // namespace
