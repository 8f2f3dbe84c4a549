// The class folder read for the teacher: each pupil's figures, the class's most-missed
// expressions and errors, the race on a board, and the files skipped with their reasons.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "classroom/teacher/class_folder_reads.h"
#include "history/history_schema.h"
#include "play/classroom/class_table_texts.h"
#include "tests/history/planted_files.h"
#include "tests/support/pupil_files.h"

namespace {

// Lays three pupil files, aoki, baba and chiba, in a temporary folder of the test's own. Tests
// pass an ask to ReadClassFolder or ReadClassRace and check the figures against the rows
// WriteClass laid, so a change to those rows changes the numbers expected here. Some add a fourth
// file, which must turn up among the pupils if it can be read and in `skipped` if not.
class ClassFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        WriteClass(dir_.path());
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Board 0 asks for the latest numbered board played, 4711 in these files; another number picks
    // that board. `now` is ClassNow, which the rows are dated by, so the figures of the last 7
    // days don't hang on the day the test runs.
    ClassReadingAsk Ask(int board = 0) const {
        ClassReadingAsk ask;
        ask.folder = dir_.path();
        ask.board = board;
        ask.now = ClassNow();
        ask.owner = OwnedByTester;
        return ask;
    }
    // Returns a reference into `r`, so the reading has to outlive it. A missing pupil is noted as
    // a failure and answered with a static empty row, which lets the test run on.
    const PupilFigures& Pupil(const ClassReading& r, const QString& file) {
        for (const PupilFigures& p : r.pupils)
            if (p.file == file)
                return p;
        ADD_FAILURE() << "no row for " << file.toStdString();
        static const PupilFigures none;
        return none;
    }

    QTemporaryDir dir_;
};

const KindShare& Share(const PupilFigures& p, ExpressionKind kind) {
    return p.kinds[static_cast<std::size_t>(kind)];
}

TEST_F(ClassFolderTest, EachPupilsFigures) {
    const ClassReading r = ReadClassFolder(Ask());
    ASSERT_TRUE(r.folderListed);
    EXPECT_TRUE(r.skipped.empty());
    ASSERT_EQ(r.pupils.size(), 3u);
    EXPECT_EQ(r.pupils[0].file, QStringLiteral("aoki.mojiclass"));
    EXPECT_EQ(r.pupils[2].name, QStringLiteral("chiba"));

    // Games in play or interrupted are no games played; their minutes were, as far as they
    // are in the last 7 days.
    const PupilFigures& aoki = Pupil(r, QStringLiteral("aoki.mojiclass"));
    EXPECT_EQ(aoki.games, 2);
    EXPECT_EQ(aoki.cleared, 1);
    EXPECT_EQ(aoki.minutesLastWeek, 3);
    EXPECT_EQ(aoki.pairs, 4);
    EXPECT_EQ(aoki.mistakes, 4);
    EXPECT_DOUBLE_EQ(aoki.MistakesPer100Pairs().value_or(-1), 100.0);
    EXPECT_EQ(aoki.commonestError, PickError::Operation);
    EXPECT_EQ(aoki.weakestKind, ExpressionKind::Times);
    // Like has 3 of the 4 pairs against 1 mistake. Times has 2 mistakes and at most the one pair
    // left, which makes it the weakest.
    EXPECT_EQ(Share(aoki, ExpressionKind::Like).pairs, 3);
    EXPECT_EQ(Share(aoki, ExpressionKind::Like).mistakes, 1);
    EXPECT_EQ(Share(aoki, ExpressionKind::Times).mistakes, 2);
    EXPECT_FALSE(Share(aoki, ExpressionKind::Divide).Tried());
    EXPECT_EQ(aoki.lastGameAt, ClassNow());

    // Of equal counts the error tried first; the weakest of two kinds tried.
    const PupilFigures& baba = Pupil(r, QStringLiteral("baba.mojiclass"));
    EXPECT_EQ(baba.games, 4);
    EXPECT_EQ(baba.cleared, 3);
    EXPECT_EQ(baba.minutesLastWeek, 7);
    EXPECT_DOUBLE_EQ(baba.MistakesPer100Pairs().value_or(-1), 50.0);
    EXPECT_EQ(baba.commonestError, PickError::Position);
    EXPECT_EQ(baba.weakestKind, ExpressionKind::LikeNeg);
    EXPECT_DOUBLE_EQ(Share(baba, ExpressionKind::Divide).Right(), 0.75);

    const PupilFigures& chiba = Pupil(r, QStringLiteral("chiba.mojiclass"));
    EXPECT_EQ(chiba.games, 0);
    // No value is not the same as a rate of 0, which would show a pupil who makes no mistakes. The
    // error, the kind and the last game are likewise absent, not defaulted.
    EXPECT_FALSE(chiba.MistakesPer100Pairs());
    EXPECT_FALSE(chiba.commonestError);
    EXPECT_FALSE(chiba.weakestKind);
    EXPECT_FALSE(chiba.lastGameAt.isValid());
}

TEST_F(ClassFolderTest, TheClassesMissedExpressionsAndErrors) {
    const ClassReading r = ReadClassFolder(Ask());
    // From both pupils and either press; a pick out of line and two answers miss nothing.
    ASSERT_EQ(r.missed.size(), 2u);
    EXPECT_EQ(r.missed[0].expression, QStringLiteral("3x+2x"));
    EXPECT_EQ(r.missed[0].answer, QStringLiteral("5x"));
    EXPECT_EQ(r.missed[0].count, 3);
    EXPECT_EQ(r.missed[1].expression, QStringLiteral("4x-x"));
    EXPECT_EQ(r.missed[1].count, 1);
    // `errors` is indexed by PickError's value. The counts below add up to 2 + 2 + 1 + 1 = 6
    // against 3 + 1 = 4 missed expressions, as a mistake can count by its error without missing an
    // expression.
    const auto errors = [&](PickError e) { return r.errors[static_cast<std::size_t>(e)]; };
    EXPECT_EQ(errors(PickError::Sign), 2);
    EXPECT_EQ(errors(PickError::Operation), 2);
    EXPECT_EQ(errors(PickError::Position), 1);
    EXPECT_EQ(errors(PickError::Other), 1);
    EXPECT_EQ(errors(PickError::Combine), 0);
}

TEST_F(ClassFolderTest, TheMissedExpressionsAreTheTenMost) {
    PupilRows many;
    many.games = {PupilGame(QStringLiteral("d1"), 1, GameEnding::Cleared, 60)};
    // Expression i gets i + 1 mistakes: 10x+x one, 11x+x two, up to 21x+x with twelve.
    for (int i = 0; i < 12; ++i)
        for (int n = 0; n <= i; ++n)
            many.mistakes.push_back(PupilMistake(
                QStringLiteral("d1"), PickError::Sign, ExpressionKind::Like,
                QStringLiteral("%1x+x").arg(i + 10), QStringLiteral("%1x").arg(i + 11)));
    WritePupilFile(Path(QStringLiteral("date.mojiclass")), many);
    const ClassReading r = ReadClassFolder(Ask());
    // 21x+x down to 13x+x, with 12 to 4 mistakes, fill the first nine places. 12x+x and aoki's and
    // baba's 3x+2x tie at three for the tenth; 12x+x takes it and 3x+2x falls out.
    ASSERT_EQ(r.missed.size(), 10u);
    EXPECT_EQ(r.missed[0].expression, QStringLiteral("21x+x"));
    EXPECT_EQ(r.missed[0].count, 12);
    EXPECT_EQ(r.missed[9].count, 3);  // 3x+2x, three times, before 12x+x's three
    EXPECT_EQ(r.missed[9].expression, QStringLiteral("12x+x"));
}

TEST_F(ClassFolderTest, TheRaceOnTheLatestBoardClearedFirstAndFastestFirst) {
    const ClassReading r = ReadClassFolder(Ask());
    EXPECT_EQ(r.latestBoard, 4711);
    ASSERT_EQ(r.race.board, 4711);
    // aoki's game still in play has no result yet.
    ASSERT_EQ(r.race.games.size(), 3u);
    const RaceGame& first = r.race.games[0];
    EXPECT_EQ(first.name, QStringLiteral("baba"));
    EXPECT_EQ(first.seconds, 90);
    EXPECT_EQ(first.mistakes, 1);
    EXPECT_EQ(first.undos, 2);
    EXPECT_TRUE(first.searchUsed);
    EXPECT_EQ(r.race.games[1].name, QStringLiteral("aoki"));
    EXPECT_EQ(r.race.games[1].mistakes, 2);
    EXPECT_FALSE(r.race.games[1].searchUsed);
    // This game took 50 seconds, less than the winner's 90, and still comes last: the ending is
    // compared before the time.
    EXPECT_EQ(r.race.games[2].ending, GameEnding::Stuck);
    EXPECT_EQ(r.race.games[2].seconds, 50);
}

TEST_F(ClassFolderTest, TheRaceOnABoardChosen) {
    ClassReadingAsk ask = Ask(12);
    ask.nameOf = [](const QString& login) { return login.toUpper(); };
    const ClassRace race = ReadClassRace(ask);
    EXPECT_EQ(race.board, 12);
    ASSERT_EQ(race.games.size(), 1u);
    EXPECT_EQ(race.games[0].name, QStringLiteral("BABA"));
    EXPECT_EQ(race.games[0].seconds, 200);
    EXPECT_EQ(ReadClassRace(Ask()).board, 4711);
    EXPECT_TRUE(ReadClassRace(Ask(999)).games.empty());
}

TEST(ClassFolderNoBoard, NoNumberedBoardPlayedGivesNoRace) {
    QTemporaryDir dir;
    WritePupilFile(dir.filePath(QStringLiteral("chiba.mojiclass")), ChibaRows());
    ClassReadingAsk ask;
    ask.folder = dir.path();
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    const ClassReading r = ReadClassFolder(ask);
    EXPECT_EQ(r.latestBoard, 0);
    EXPECT_EQ(r.race.board, 0);
    EXPECT_TRUE(r.race.games.empty());
}

// A game killed before it ended was never timed: it says no time and comes after the games
// that ended with one, however short they were.
TEST(ClassFolderInterrupted, AKilledGameComesLastInTheRaceWithoutATime) {
    QTemporaryDir dir;
    PupilRows rows;
    // The rows stand in the reverse of the order expected, so an unsorted race would fail. By time
    // alone the killed game with its 0 seconds would come first, and the stuck one at 300 before
    // the cleared one at 500.
    rows.games = {PupilGame(QStringLiteral("d1"), 0, GameEnding::Interrupted, 0, 77),
                  PupilGame(QStringLiteral("d2"), 1, GameEnding::Stuck, 300, 77),
                  PupilGame(QStringLiteral("d3"), 2, GameEnding::Cleared, 500, 77)};
    WritePupilFile(dir.filePath(QStringLiteral("daigo.mojiclass")), rows);
    ClassReadingAsk ask;
    ask.folder = dir.path();
    ask.board = 77;
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    const std::vector<RaceGame> race = ReadClassRace(ask).games;
    ASSERT_EQ(race.size(), 3u);
    EXPECT_EQ(race[0].ending, GameEnding::Cleared);
    EXPECT_EQ(race[1].ending, GameEnding::Stuck);
    EXPECT_EQ(race[2].ending, GameEnding::Interrupted);
    // Cell 2 is the time; the killed game's 0 becomes an empty cell and not a time of nought.
    EXPECT_EQ(RaceCells(race[1])[2], QStringLiteral("300"));
    EXPECT_TRUE(RaceCells(race[2])[2].isEmpty());
}

TEST(ClassFolderMissing, AFolderThatCannotBeListedSaysSo) {
    ClassReadingAsk ask;
    ask.folder = QStringLiteral("/nonexistent/class");
    ask.now = ClassNow();
    // folderListed tells a folder that can't be listed from one that merely holds no pupil files.
    EXPECT_FALSE(ReadClassFolder(ask).folderListed);
}

// What lies under a pupil's name, and why it is skipped.
enum class Laid {
    Damaged,
    Truncated,
    NotSqlite,
    Empty,
    Link,
    Fifo,
    Newer,
    OtherOwner,
    Journal,
    Locked
};

struct SkipCase {
    Laid laid;
    PupilFileFault fault;
    const char* what;
};

// Adds a fourth name, eda.mojiclass, to the three good files, so each case shows both the reason
// given for it and that the others are still read.
class SkippedFileTest : public ClassFolderTest, public ::testing::WithParamInterface<SkipCase> {
  protected:
    QString Planted() const { return Path(QStringLiteral("eda.mojiclass")); }
    void Lay(Laid laid);
    // ReadWrite keeps what the file holds, where WriteOnly alone would empty it first. The bytes
    // are flushed when `file` is destroyed on return.
    void Overwrite(qint64 at, const QByteArray& bytes) {
        QFile file(Planted());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(at);
        file.write(bytes);
    }

    // A member and not a local of Lay, because the lock must last until the reading is over. In
    // the cases other than Locked it stays invalid.
    QSqlDatabase holder_;
};

void SkippedFileTest::Lay(Laid laid) {
    const QString path = Planted();
    switch (laid) {
        case Laid::Damaged:
            WritePupilFile(path, AokiRows());
            // SQLite's header is the first 100 bytes; left whole, it still marks the file as a
            // database, so the fault is Damaged and not NotSqlite.
            Overwrite(100, QByteArray(3000, '\x5a'));  // the tables' own page
            return;
        case Laid::Truncated:
            WritePupilFile(path, AokiRows());  // the header whole, the rest cut off
            ASSERT_TRUE(QFile::resize(path, 512));
            return;
        case Laid::NotSqlite:
            WriteFileBytes(path, QByteArray("name,games\r\naoki,3\r\n").repeated(10));
            return;
        case Laid::Empty:
            // SQLite creates a database file empty and fills it at the first write, so this counts
            // as Busy and not as Damaged.
            WriteFileBytes(path, QByteArray());
            return;
        case Laid::Link:
            // The target is a good file in the same folder; a reader that followed the link would
            // list aoki's figures again under eda's name.
            ASSERT_EQ(symlink("aoki.mojiclass", QFile::encodeName(path).constData()), 0);
            return;
        case Laid::Fifo:
            // Opening a FIFO to read normally waits for a writer, and none comes here, so a reader
            // that simply opened the name would hang.
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            return;
        case Laid::Newer:
            WritePupilFile(path, AokiRows());
            ASSERT_TRUE(RunOnFile(
                path, QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1)));
            return;
        case Laid::OtherOwner:
            WritePupilFile(path, AokiRows());
            ASSERT_EQ(lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0);
            return;
        case Laid::Journal:
            WritePupilFile(path, AokiRows());
            // The journal's presence is enough to put the file off as Busy, though its own rows
            // are whole.
            WriteFileBytes(path + QStringLiteral("-journal"), QByteArray(512, '\0'));
            return;
        case Laid::Locked:
            WritePupilFile(path, AokiRows());
            holder_ =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder_.setDatabaseName(path);
            ASSERT_TRUE(holder_.open());
            // In rollback-journal mode an exclusive transaction keeps other connections from
            // reading. It belongs to the connection, so it outlasts this temporary query and ends
            // when holder_ is closed.
            ASSERT_TRUE(QSqlQuery(holder_).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            return;
    }
}

TEST_P(SkippedFileTest, IsListedWithItsReasonAndTheOthersAreRead) {
    const SkipCase& c = GetParam();
    if (c.laid == Laid::OtherOwner && geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    // An ASSERT that fails in Lay returns from Lay alone; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(Lay(c.laid));
    const ClassReading r = ReadClassFolder(Ask());
    ASSERT_EQ(r.skipped.size(), 1u) << c.what;
    EXPECT_EQ(r.skipped[0].file, QStringLiteral("eda.mojiclass"));
    EXPECT_EQ(r.skipped[0].fault, c.fault) << c.what;
    EXPECT_EQ(r.pupils.size(), 3u) << c.what;
    EXPECT_EQ(r.race.games.size(), 3u) << c.what;
    // The window never writes into the folder: no journal was made or left behind.
    if (c.laid != Laid::Journal) {
        EXPECT_FALSE(QFile::exists(Planted() + QStringLiteral("-journal"))) << c.what;
    }
    // Qt wants no handle left on a connection when it is removed by name, so holder_ is closed and
    // replaced by an empty one first.
    if (holder_.isValid()) {
        holder_.close();
        holder_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Planted, SkippedFileTest,
    ::testing::Values(SkipCase{Laid::Damaged, PupilFileFault::Damaged, "its tables overwritten"},
                      SkipCase{Laid::Truncated, PupilFileFault::Damaged, "cut short"},
                      SkipCase{Laid::NotSqlite, PupilFileFault::NotSqlite, "a CSV file"},
                      SkipCase{Laid::Empty, PupilFileFault::Busy, "just made, empty"},
                      SkipCase{Laid::Link, PupilFileFault::Link, "a link to aoki's file"},
                      SkipCase{Laid::Fifo, PupilFileFault::NotAFile, "a FIFO"},
                      SkipCase{Laid::Newer, PupilFileFault::Newer, "of a newer layout"},
                      SkipCase{Laid::OtherOwner, PupilFileFault::OtherOwner, "another's file"},
                      SkipCase{Laid::Journal, PupilFileFault::Busy, "a journal beside it"},
                      SkipCase{Laid::Locked, PupilFileFault::Busy, "a writer holds it"}));

TEST_F(ClassFolderTest, AFileSkippedIsReadAgainAtTheNextReading) {
    const QString path = Path(QStringLiteral("eda.mojiclass"));
    WritePupilFile(path, BabaRows());
    WriteFileBytes(path + QStringLiteral("-journal"), QByteArray(512, '\0'));
    ASSERT_EQ(ReadClassFolder(Ask()).skipped.size(), 1u);
    // This is the one change between the two readings, so the skip must not be remembered.
    ASSERT_TRUE(QFile::remove(path + QStringLiteral("-journal")));
    const ClassReading r = ReadClassFolder(Ask());
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_EQ(r.pupils.size(), 4u);
    // eda holds baba's rows, with two results on board 4711: 3 + 2 = 5.
    EXPECT_EQ(r.race.games.size(), 5u);
}

}  // namespace
