// The pupil's copy in the class folder: complete, in a rollback-journal file of the record's
// layout with mode 0640; twice the same as once; a game that changed copied again whole,
// counted once; games played while the folder was away caught up when it comes back; and
// every file at the pupil's name that is not theirs alone left as it is.
#include "classroom/pupil/class_copy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "classroom/pupil/class_copier.h"
#include "classroom/pupil/class_file.h"
#include "history/history_database.h"
#include "history/history_schema.h"
#include "history/kind_reads.h"
#include "tests/classroom/class_fixtures.h"
#include "tests/history/planted_files.h"

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// Each test gets its own scratch folder with a pupil's record, written through `own`, and a class
// folder beside it; it plays games into the record, calls Copy and compares the two files by
// FileLines. The members are built in the order they stand, classDir from scratch and classPath
// from classDir, so they can't be reordered.
struct ClassCopyTest : ::testing::Test {
    ScratchRecord scratch;
    QString classDir = scratch.Path(QStringLiteral("class"));
    QString classPath = classDir + QStringLiteral("/pupil.mojiclass");
    HistoryDatabase own{scratch.Path()};

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(classDir)); }

    // Builds a second HistoryDatabase on the record and a fresh ClassFile at each call, so one
    // copy hands the next nothing but what is on disk. The default job, true with no names, copies
    // the games that differ; false with names copies those games, changed or not.
    ClassCopyOutcome Copy(const ClassCopyJob& job = {true, {}}) {
        HistoryDatabase reader(scratch.Path());
        ClassFile file(classPath);
        return CopyToClass(reader, file, job);
    }
    // The lines come sorted and without the row's id, so a game deleted and inserted again under
    // new numbers still compares equal. kind_days is among the tables because a game tallied twice
    // would show there.
    void ExpectSameRows() {
        const auto copied = FileLines(classPath);
        const auto source = FileLines(scratch.Path());
        for (const char* table : {"games", "mistakes", "pairs", "kind_days", "review_kinds"})
            EXPECT_EQ(copied.at(table), source.at(table)) << table;
    }
};

TEST_F(ClassCopyTest, CopiesEveryGameInARollbackJournalFileOfTheRecordsLayoutReadByTheGroup) {
    GameRow review = Game(2, GameEnding::Stuck);
    review.mode = GameMode::Review;
    review.boardNumber = 4711;
    Play(own, Game(1), 2, 3);
    Play(own, review, 1, 4);
    Play(own, Game(3), 0, 0, false);  // still in play
    // A umask of 077 would cut a file created with 0640 down to 0600, so the mode checked below
    // holds only if the copy sets it whatever the umask is. The umask is the whole process's,
    // hence it is put back before the checks.
    const mode_t umaskWas = umask(077);
    const ClassCopyOutcome outcome = Copy();
    umask(umaskWas);

    EXPECT_EQ(outcome.reach, ClassReach::Reached);
    EXPECT_EQ(outcome.gamesCopied, 3);
    ExpectSameRows();
    EXPECT_THAT(FileLines(classPath).at("pairs"), SizeIs(7));
    // SQLite keeps write-ahead mode in the file itself, so this new connection would answer "wal"
    // if the copy had left the file that way.
    EXPECT_EQ(ReadOne(classPath, QStringLiteral("PRAGMA journal_mode")).toString(), "delete");
    EXPECT_EQ(ReadOne(classPath, QStringLiteral("PRAGMA user_version")).toInt(),
              CurrentSchemaVersion());
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(classPath).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_FALSE(QFile::exists(classPath + "-journal"));
    EXPECT_FALSE(QFile::exists(classPath + "-wal"));
}

TEST_F(ClassCopyTest, CopyingAgainChangesNothing) {
    Play(own, Game(1), 2, 3);
    Play(own, Game(2), 1, 1);
    ASSERT_EQ(Copy().gamesCopied, 2);
    const auto once = FileLines(classPath);

    const ClassCopyOutcome again = Copy();
    EXPECT_EQ(again.reach, ClassReach::Reached);
    EXPECT_EQ(again.gamesCopied, 0) << "nothing differs, nothing is copied";
    // Named games are copied even where nothing differs, hence 2 here after the 0 of the default
    // job.
    const ClassCopyOutcome named = Copy({false, {QStringLiteral("game-1"), "game-2"}});
    EXPECT_EQ(named.gamesCopied, 2);
    EXPECT_EQ(FileLines(classPath), once) << "a game copied again replaces its rows";
}

// The game is copied as it stood at its deal, after a mistake and a pair, and at its end;
// and an interrupted game's row when a later run marks it so.
TEST_F(ClassCopyTest, AGameThatChangedReplacesItsRowMistakesAndPairsCountedOnce) {
    const GameRow playing = Game(1);
    ASSERT_TRUE(own.WriteGameStart(playing));
    ASSERT_EQ(Copy({false, {playing.game}}).gamesCopied, 1);
    Play(own, Game(2), 1, 2, false);
    ASSERT_TRUE(own.WritePair(Pair(playing.game, 1, ExpressionKind::Like, 5)));
    ASSERT_EQ(Copy({false, {playing.game, "game-2"}}).reach, ClassReach::Reached);
    ExpectSameRows();
    // With the pair at move 1 the game now has four. A copy that added rows instead of replacing
    // them would leave 1 + 4 = 5 in the class file.
    for (int move = 2; move <= 4; ++move)
        ASSERT_TRUE(own.WritePair(Pair(playing.game, move, ExpressionKind::Times, move)));
    ASSERT_TRUE(own.WriteGame(playing));
    ASSERT_EQ(Copy({false, {playing.game}}).gamesCopied, 1);
    ExpectSameRows();

    HistoryDatabase nextRun(scratch.Path());
    ASSERT_TRUE(nextRun.Open());  // marks game-2, left in play, interrupted
    // No mistake or pair is new, just the ending in game-2's row; that difference alone must bring
    // the game along.
    ASSERT_EQ(Copy().gamesCopied, 1);
    ExpectSameRows();
    HistoryDatabase reader(scratch.Path());
    ASSERT_TRUE(reader.Open(false));
    const KindHistories copied = [&] {
        ClassFile file(classPath);
        EXPECT_EQ(file.Open(), ClassReach::Reached);
        return ReadKindHistories(file.Connection());
    }();
    const KindHistories source = ReadKindHistories(reader.Connection());
    for (ExpressionKind kind : kExpressionKinds)
        EXPECT_EQ(copied.Of(kind).days, source.Of(kind).days) << KindCode(kind);
}

// The row a deal wrote for a board given up untouched goes; a game that ended stays even
// when the own record is erased.
TEST_F(ClassCopyTest, ABoardGivenUpUntouchedGoesAndEndedGamesStay) {
    Play(own, Game(1), 1, 1);
    ASSERT_TRUE(own.WriteGameStart(Game(2)));
    ASSERT_EQ(Copy().gamesCopied, 2);
    // game-2 is gone from the record, so naming it makes the copy take its row out of the class
    // file.
    ASSERT_TRUE(own.DropGame(QStringLiteral("game-2")));
    ASSERT_EQ(Copy({false, {QStringLiteral("game-2")}}).reach, ClassReach::Reached);
    ExpectSameRows();

    // game-1 is now missing from the record too, but it had ended, so its row and its pair stay.
    // The files differ from here on, which is why rows are counted and not compared.
    ASSERT_TRUE(own.Clear());
    ASSERT_EQ(Copy().reach, ClassReach::Reached);
    EXPECT_THAT(FileLines(classPath).at("games"), SizeIs(1));
    EXPECT_THAT(FileLines(classPath).at("pairs"), SizeIs(1));
}

// Idle means the copier's thread has finished; what was queued for this thread still needs a turn
// of the event loop, which processEvents gives before the checks look at what the handler was
// told.
void WaitForCopier(ClassCopier& copier) {
    ASSERT_TRUE(copier.WaitUntilIdle(10000));
    QCoreApplication::processEvents();
}

// Through the copier's own thread: the folder away at the start and at a game, and back at
// the next game, which brings every game along, once.
TEST_F(ClassCopyTest, GamesPlayedWhileTheFolderWasAwayArriveWithTheNextGameOnce) {
    ASSERT_TRUE(QDir(classDir).removeRecursively());
    Play(own, Game(1), 1, 2);
    std::vector<ClassReach> told;
    {
        ClassCopier copier(scratch.Path(), classPath);
        copier.SetReachHandler([&](ClassReach reach) { told.push_back(reach); });
        WaitForCopier(copier);
        EXPECT_EQ(copier.Reach(), ClassReach::Unreachable);
        Play(own, Game(2), 0, 3);
        copier.GameChanged(QStringLiteral("game-2"));
        WaitForCopier(copier);
        EXPECT_EQ(copier.Reach(), ClassReach::Unreachable);
        EXPECT_THAT(FileLines(scratch.Path()).at("games"), SizeIs(2)) << "the own record keeps all";

        ASSERT_TRUE(QDir().mkpath(classDir));
        Play(own, Game(3), 0, 1);
        // game-3 alone is named, yet games 1 and 2 must come with it, since the attempts made for
        // them failed.
        copier.GameChanged(QStringLiteral("game-3"));
        WaitForCopier(copier);
        EXPECT_EQ(copier.Reach(), ClassReach::Reached);
        ExpectSameRows();
        copier.GameChanged(QStringLiteral("game-3"));
        WaitForCopier(copier);
    }
    ExpectSameRows();
    // Four attempts, one at the start and three at reported games, ended Unreachable twice and
    // then Reached twice. The handler hears of changes, so it was told two.
    EXPECT_EQ(told, (std::vector<ClassReach>{ClassReach::Unreachable, ClassReach::Reached}));
}

// `plant` lays something at or beside `path`, with `victim` as the target of links, and `reach` is
// what Copy must answer. needsRoot marks the cases that give a file to another user.
struct Refusal {
    const char* what;
    std::function<void(const QString& path, const QString& victim)> plant;
    ClassReach reach;
    bool needsRoot;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.what;
}

// 23 characters 200 times make 4600 bytes, well beyond SQLite's 100-byte header, so the file is
// refused for its content and not for being short.
QByteArray Garbage() {
    return QByteArray("not a database at all, ").repeated(200);
}

const Refusal kRefusals[] = {
    {"a link to another file of the pupil's",
     [](const QString& path, const QString& victim) { Plant(Planted::Link, path, victim); },
     ClassReach::NotAFile, false},
    {"a pipe", [](const QString& path, const QString&) { Plant(Planted::Pipe, path, {}); },
     ClassReach::NotAFile, false},
    {"a folder", [](const QString& path, const QString&) { Plant(Planted::Folder, path, {}); },
     ClassReach::NotAFile, false},
    {"another user's file",
     [](const QString& path, const QString&) { Plant(Planted::OtherUsersFile, path, {}); },
     ClassReach::OthersFile, true},
    {"a journal of another user's beside the pupil's file",
     [](const QString& path, const QString&) {
         WriteFileBytes(path, {});
         Plant(Planted::OtherUsersFile, path + "-journal", {});
     },
     ClassReach::OthersFile, true},
    {"a link in the journal's place",
     [](const QString& path, const QString& victim) {
         // SQLite works out the journal's name from the database's and opens it itself, so a look
         // at the main name alone would miss this link.
         WriteFileBytes(path, {});
         Plant(Planted::Link, path + "-journal", victim);
     },
     ClassReach::NotAFile, false},
    {"a link in the write-ahead log's place",
     [](const QString& path, const QString& victim) {
         WriteFileBytes(path, {});
         Plant(Planted::Link, path + "-wal", victim);
     },
     ClassReach::NotAFile, false},
    {"a damaged file", [](const QString& path, const QString&) { WriteFileBytes(path, Garbage()); },
     ClassReach::Unusable, false},
};

class ClassFileRefusalTest : public ClassCopyTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ClassFileRefusalTest, IsNeverOpenedNorChanged) {
    const Refusal& r = GetParam();
    if (r.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QString victim = scratch.Path(QStringLiteral("notes"));
    r.plant(classPath, victim);
    Play(own, Game(1), 1, 1);
    // The names with nothing at them are described too, so a journal or log newly made would show,
    // as would a victim written to through a link.
    const QStringList names = {classPath, classPath + "-journal", classPath + "-wal", victim};
    std::vector<std::string> before;
    for (const QString& name : names)
        before.push_back(DescribeEntry(name));

    EXPECT_EQ(Copy().reach, r.reach);
    EXPECT_EQ(Copy().reach, r.reach) << "and again";
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(DescribeEntry(names[static_cast<int>(i)]), before[i])
            << names[int(i)].toStdString();
    EXPECT_THAT(FileLines(scratch.Path()).at("games"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Planted, ClassFileRefusalTest, ::testing::ValuesIn(kRefusals));

TEST_F(ClassCopyTest, AFileOfANewerProgramIsLeftAsItIs) {
    {
        // A proper class file is made first and its layout number then raised by one, so the
        // number is the one reason to refuse it. The block ends the connection before the file is
        // described.
        ClassFile file(classPath);
        ASSERT_EQ(file.Open(), ClassReach::Reached);
        QSqlQuery q(file.Connection());
        ASSERT_TRUE(
            q.exec(QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1)));
    }
    Play(own, Game(1), 0, 1);
    const std::string before = DescribeEntry(classPath);
    EXPECT_EQ(Copy().reach, ClassReach::Unusable);
    EXPECT_EQ(DescribeEntry(classPath), before);
}

TEST(ClassFilePathTest, IsTheLoginNameInTheFolder) {
    EXPECT_EQ(ClassFilePath("/srv/class", "hana"), "/srv/class/hana.mojiclass");
    // Without a folder or a login the path is empty, not a half-made one such as
    // /srv/class/.mojiclass.
    EXPECT_EQ(ClassFilePath(QString(), "hana"), QString());
    EXPECT_EQ(ClassFilePath("/srv/class", QString()), QString());
}

}  // namespace
