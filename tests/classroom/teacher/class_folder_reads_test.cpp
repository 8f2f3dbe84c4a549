// The class folder read for the teacher: each pupil's figures, the class's most-missed
// expressions and errors, the race on a board, and every file left out with its reason,
// whatever a pupil put in the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "classroom/teacher/class_folder_reads.h"
#include "history/record/history_schema.h"
#include "play/classroom/class_table_texts.h"
#include "tests/history/planted_files.h"
#include "tests/support/pupil_files.h"

namespace {

// Reads a temporary class folder with ReadClassFolder and compares the ClassReading with figures
// known from the rows planted there. The fixture writes the class of aoki, baba and chiba before
// each of its tests and builds the ask with a fixed clock and the tester as owner; the plain tests
// plant a folder of their own, or name one that does not exist. One reading carries the pupils'
// figures, the class's missed expressions and errors and the race, and some tests pass it on to
// RaceOf or to the functions that make table cells.
class ClassFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        WriteClass(dir_.path());
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Board 0 leaves the choice to the reading, which then races on the preset board; another
    // number asks for that board.
    ClassReadingAsk Ask(int board = 0) const {
        ClassReadingAsk ask;
        ask.folder = dir_.path();
        ask.board = board;
        ask.now = ClassNow();
        ask.owner = OwnedByTester;
        ask.ownerName = TesterName;
        return ask;
    }
    // The reference points into the reading, so the reading must outlive it.
    const PupilFigures& Pupil(const ClassReading& r, const QString& login) {
        for (const PupilFigures& p : r.pupils)
            if (p.login == login)
                return p;
        // Marks the test failed but lets it go on, and the empty static figures give the caller
        // something valid to refer to.
        ADD_FAILURE() << "no row for " << login.toStdString();
        static const PupilFigures none;
        return none;
    }

    QTemporaryDir dir_;
};

// The kinds are indexed by the enum's value, so the entry exists for a kind never tried as well;
// Tried() tells the two apart.
const KindShare& Share(const PupilFigures& p, ExpressionKind kind) {
    return p.kinds[static_cast<std::size_t>(kind)];
}

TEST_F(ClassFolderTest, EachPupilsFigures) {
    const ClassReading r = ReadClassFolder(Ask());
    ASSERT_TRUE(r.folderListed);
    EXPECT_TRUE(r.complete);
    EXPECT_TRUE(r.skipped.empty());
    ASSERT_EQ(r.pupils.size(), 3u);
    EXPECT_EQ(r.pupils[0].login, QStringLiteral("aoki"));
    EXPECT_EQ(r.pupils[2].login, QStringLiteral("chiba"));

    // Games in play or interrupted are no games played; their minutes were, as far as they
    // are in the last 7 days.
    const PupilFigures& aoki = Pupil(r, QStringLiteral("aoki"));
    EXPECT_EQ(aoki.games, 2);
    EXPECT_EQ(aoki.cleared, 1);
    EXPECT_EQ(aoki.minutesLastWeek, 3);
    EXPECT_EQ(aoki.pairs, 4);
    EXPECT_EQ(aoki.mistakes, 4);
    // Four mistakes to four pairs make 100. The -1 stands in for a missing value, so an empty
    // optional fails the comparison instead of being dereferenced.
    EXPECT_DOUBLE_EQ(aoki.MistakesPer100Pairs().value_or(-1), 100.0);
    EXPECT_EQ(aoki.commonestError, PickError::Operation);
    // Like has 3 right of 4 picks. Times has two mistakes and at most the one pair left of the
    // four, so no more than 1 right of 3, and is the weaker.
    EXPECT_EQ(aoki.weakestKind, ExpressionKind::Times);
    EXPECT_EQ(Share(aoki, ExpressionKind::Like).pairs, 3);
    EXPECT_EQ(Share(aoki, ExpressionKind::Like).mistakes, 1);
    EXPECT_EQ(Share(aoki, ExpressionKind::Times).mistakes, 2);
    EXPECT_FALSE(Share(aoki, ExpressionKind::Divide).Tried());
    EXPECT_EQ(aoki.lastGameAt, ClassNow());

    // Of equal counts the error tried first; the weakest of two kinds tried.
    const PupilFigures& baba = Pupil(r, QStringLiteral("baba"));
    EXPECT_EQ(baba.games, 4);
    EXPECT_EQ(baba.cleared, 3);
    EXPECT_EQ(baba.minutesLastWeek, 7);
    EXPECT_DOUBLE_EQ(baba.MistakesPer100Pairs().value_or(-1), 50.0);
    EXPECT_EQ(baba.commonestError, PickError::Position);
    EXPECT_EQ(baba.weakestKind, ExpressionKind::LikeNeg);
    // The share right is pairs over pairs and mistakes together: three pairs and one mistake give
    // 0.75.
    EXPECT_DOUBLE_EQ(Share(baba, ExpressionKind::Divide).Right(), 0.75);

    // A pupil without a finished game still has a row. The figures that would need a division or a
    // game to point to are absent, not zero, so the table cannot show a perfect score for no play.
    const PupilFigures& chiba = Pupil(r, QStringLiteral("chiba"));
    EXPECT_EQ(chiba.games, 0);
    EXPECT_FALSE(chiba.MistakesPer100Pairs());
    EXPECT_FALSE(chiba.commonestError);
    EXPECT_FALSE(chiba.weakestKind);
    EXPECT_FALSE(chiba.lastGameAt.isValid());
}

// The weakest kind is one the pupil has something to practise in: none while every kind
// tried reads 100 %, also where a mistake among hundreds of right picks rounds away.
struct WeakestCase {
    const char* what;
    std::vector<std::pair<ExpressionKind, std::pair<int, int>>> picks;  // pairs, mistakes
    // Empty where no kind may be named.
    std::optional<ExpressionKind> weakest;
};

TEST(ClassFolderWeakest, NamesAKindOnlyWhereOneReadsBelow100) {
    // Shares are compared as the rounded percentage a teacher reads. 199 right of 200 is 99.5 and
    // rounds to 100, so no kind is named; 99 of 100 stays at 99 and is named. In the last case 3
    // of 4 is 75 and 1 of 3 is 33, so Times is the weakest.
    const WeakestCase cases[] = {
        {"the only kind played, all right", {{ExpressionKind::Times, {5, 0}}}, std::nullopt},
        {"every kind played all right",
         {{ExpressionKind::Like, {3, 0}}, {ExpressionKind::DivideNeg, {2, 0}}},
         std::nullopt},
        {"a mistake among 200 picks reads 100 %",
         {{ExpressionKind::Like, {199, 1}}, {ExpressionKind::Const, {4, 0}}},
         std::nullopt},
        {"a mistake among 100 picks reads 99 %",
         {{ExpressionKind::Like, {99, 1}}, {ExpressionKind::Const, {4, 0}}},
         ExpressionKind::Like},
        {"the lower of two below 100 %",
         {{ExpressionKind::Like, {3, 1}}, {ExpressionKind::Times, {1, 2}}},
         ExpressionKind::Times},
    };
    for (const WeakestCase& c : cases) {
        // A new folder for each case, so that the picks of one case do not add to the next.
        QTemporaryDir dir;
        PupilRows rows;
        // The pairs and mistakes below name this game by its id g.
        rows.games = {PupilGame(QStringLiteral("g"), 1, GameEnding::Cleared, 60)};
        for (const auto& [kind, n] : c.picks) {
            for (const PairRow& p : PupilPairs(QStringLiteral("g"), kind, n.first))
                rows.pairs.push_back(p);
            // A mistake adds to the picks without adding a pair: {99, 1} becomes 99 pairs and one
            // mistake, 100 picks in all.
            for (int i = 0; i < n.second; ++i)
                rows.mistakes.push_back(PupilMistake(QStringLiteral("g"), PickError::Sign, kind));
        }
        WritePupilFile(dir.filePath(QStringLiteral("aoki.mojiclass")), rows);
        ClassReadingAsk ask;
        ask.folder = dir.path();
        ask.now = ClassNow();
        ask.owner = OwnedByTester;
        const ClassReading r = ReadClassFolder(ask);
        ASSERT_EQ(r.pupils.size(), 1u) << c.what;
        EXPECT_EQ(r.pupils[0].weakestKind, c.weakest) << c.what;
        // Cell 6 holds the weakest kind and must be blank exactly when none is named, so that the
        // table agrees with the figures.
        EXPECT_EQ(ClassTableCells(r.pupils[0], r)[6].isEmpty(), !c.weakest) << c.what;
    }
}

TEST_F(ClassFolderTest, TheClassesMissedExpressionsAndErrors) {
    const ClassReading r = ReadClassFolder(Ask());
    // From both pupils and either press; a pick out of line and two answers miss nothing.
    ASSERT_EQ(r.missed.size(), 2u);
    // Of the class's six mistakes four count here, three for 3x+2x and one for 4x-x. The other two
    // miss no expression, yet they appear among the errors below, which add up to six.
    EXPECT_EQ(r.missed[0].expression, QStringLiteral("3x+2x"));
    EXPECT_EQ(r.missed[0].answer, QStringLiteral("5x"));
    EXPECT_EQ(r.missed[0].count, 3);
    EXPECT_EQ(r.missed[1].expression, QStringLiteral("4x-x"));
    EXPECT_EQ(r.missed[1].count, 1);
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
    // Expression i is missed i + 1 times: 10x+x once, up to 21x+x twelve times. With the two the
    // class already missed there are fourteen expressions for ten places.
    for (int i = 0; i < 12; ++i)
        for (int n = 0; n <= i; ++n)
            many.mistakes.push_back(PupilMistake(
                QStringLiteral("d1"), PickError::Sign, ExpressionKind::Like,
                QStringLiteral("%1x+x").arg(i + 10), QStringLiteral("%1x").arg(i + 11)));
    WritePupilFile(Path(QStringLiteral("date.mojiclass")), many);
    const ClassReading r = ReadClassFolder(Ask());
    ASSERT_EQ(r.missed.size(), 10u);
    EXPECT_EQ(r.missed[0].expression, QStringLiteral("21x+x"));
    EXPECT_EQ(r.missed[0].count, 12);
    // The counts from 12 down to 4 fill nine places. 12x+x and 3x+2x both have 3 and compete for
    // the tenth, which goes to 12x+x.
    EXPECT_EQ(r.missed[9].count, 3);  // 3x+2x, three times, before 12x+x's three
    EXPECT_EQ(r.missed[9].expression, QStringLiteral("12x+x"));
}

TEST_F(ClassFolderTest, TheRaceOnThePresetBoardClearedFirstAndFastestFirst) {
    const ClassReading r = ReadClassFolder(Ask());
    EXPECT_EQ(r.presetBoard, 4711);
    // A fatal check, since the places tested below mean something only for this board.
    ASSERT_EQ(r.race.board, 4711);
    // aoki's game still in play has no result yet.
    ASSERT_EQ(r.race.games.size(), 3u);
    const RaceGame& first = r.race.games[0];
    EXPECT_EQ(first.login, QStringLiteral("baba"));
    EXPECT_EQ(first.seconds, 90);
    EXPECT_EQ(first.mistakes, 1);
    EXPECT_EQ(first.undos, 2);
    EXPECT_TRUE(first.searchUsed);
    EXPECT_EQ(r.race.games[1].login, QStringLiteral("aoki"));
    EXPECT_EQ(r.race.games[1].mistakes, 2);
    EXPECT_FALSE(r.race.games[1].searchUsed);
    // The stuck game took 50 seconds, less than the winner's 90, and still comes last: the ending
    // is compared before the time.
    EXPECT_EQ(r.race.games[2].ending, GameEnding::Stuck);
    EXPECT_EQ(r.race.games[2].seconds, 50);
}

TEST_F(ClassFolderTest, TheRaceOnABoardChosenComesFromWhatWasRead) {
    const ClassReading r = ReadClassFolder(Ask());
    // Works from the reading in hand, so changing the board needs no second pass over the folder;
    // the reading must therefore keep games of boards other than the preset one.
    const ClassRace race = RaceOf(r, 12);
    EXPECT_EQ(race.board, 12);
    ASSERT_EQ(race.games.size(), 1u);
    EXPECT_EQ(race.games[0].login, QStringLiteral("baba"));
    EXPECT_EQ(race.games[0].seconds, 200);
    EXPECT_EQ(ReadClassRace(Ask()).board, 4711);
    // A board nobody played gives an empty race, not an error.
    EXPECT_TRUE(RaceOf(r, 999).games.empty());
}

// A pupil's segments say the same as their legacy file of the same games did.
TEST_F(ClassFolderTest, SegmentsGiveTheFiguresTheLegacyFilesGave) {
    QTemporaryDir segments;
    // The rows are the ones behind the legacy files of aoki and baba. chiba gets no segment, which
    // is why two pupils are expected below and not three.
    for (const auto& [login, rows] : {std::pair{QStringLiteral("aoki"), AokiRows()},
                                      std::pair{QStringLiteral("baba"), BabaRows()}})
        WritePupilSegment(segments.path(), login, rows);
    ClassReadingAsk ask = Ask();
    ask.folder = segments.path();
    const ClassReading fromSegments = ReadClassFolder(ask);
    const ClassReading fromLegacy = ReadClassFolder(Ask());
    ASSERT_EQ(fromSegments.pupils.size(), 2u);
    EXPECT_TRUE(fromSegments.skipped.empty());
    // Pairs the two readings by position. This works because pupils come in order of login and
    // chiba, found in the legacy reading alone, sorts after the two compared; the login check
    // guards it.
    for (std::size_t i = 0; i < 2; ++i) {
        const PupilFigures& s = fromSegments.pupils[i];
        const PupilFigures& l = fromLegacy.pupils[i];
        EXPECT_EQ(s.login, l.login);
        EXPECT_EQ(s.games, l.games);
        EXPECT_EQ(s.cleared, l.cleared);
        EXPECT_EQ(s.pairs, l.pairs);
        EXPECT_EQ(s.mistakes, l.mistakes);
        EXPECT_EQ(s.commonestError, l.commonestError);
        EXPECT_EQ(s.weakestKind, l.weakestKind);
    }
    // The sizes can agree although chiba is missing on one side, because chiba adds neither a
    // missed expression nor a game to the race.
    EXPECT_EQ(fromSegments.missed.size(), fromLegacy.missed.size());
    EXPECT_EQ(fromSegments.race.games.size(), fromLegacy.race.games.size());
}

TEST(ClassFolderNoBoard, NoNumberedBoardPlayedGivesNoRace) {
    QTemporaryDir dir;
    WritePupilFile(dir.filePath(QStringLiteral("chiba.mojiclass")), ChibaRows());
    ClassReadingAsk ask;
    ask.folder = dir.path();
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    const ClassReading r = ReadClassFolder(ask);
    // Zero means no board, in the answer as in the ask; callers must not take it for a board with
    // that number.
    EXPECT_EQ(r.presetBoard, 0);
    EXPECT_EQ(r.race.board, 0);
    EXPECT_TRUE(r.race.games.empty());
}

// A game killed before it ended was never timed: it says no time and comes after the games
// that ended with one, however short they were.
TEST(ClassFolderInterrupted, AKilledGameComesLastInTheRaceWithoutATime) {
    QTemporaryDir dir;
    PupilRows rows;
    // Planted in the reverse of the expected order, and with times of 0, 300 and 500, so neither
    // the order in the file nor a plain sort by seconds would pass.
    rows.games = {PupilGame(QStringLiteral("d1"), 0, GameEnding::Interrupted, 0, 77),
                  PupilGame(QStringLiteral("d2"), 1, GameEnding::Stuck, 300, 77),
                  PupilGame(QStringLiteral("d3"), 2, GameEnding::Cleared, 500, 77)};
    WritePupilFile(dir.filePath(QStringLiteral("daigo.mojiclass")), rows);
    ClassReadingAsk ask;
    ask.folder = dir.path();
    // Names the board outright, so the test does not depend on how a preset is chosen.
    ask.board = 77;
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    const ClassReading r = ReadClassFolder(ask);
    const std::vector<RaceGame>& race = r.race.games;
    ASSERT_EQ(race.size(), 3u);
    EXPECT_EQ(race[0].ending, GameEnding::Cleared);
    EXPECT_EQ(race[1].ending, GameEnding::Stuck);
    EXPECT_EQ(race[2].ending, GameEnding::Interrupted);
    // Cell 2 is the time. The interrupted game holds 0 seconds, and the cell is left empty for it
    // because a printed 0 would read as the fastest of the three.
    EXPECT_EQ(RaceCells(race[1], r)[2], QStringLiteral("300"));
    EXPECT_TRUE(RaceCells(race[2], r)[2].isEmpty());
}

TEST(ClassFolderMissing, AFolderThatCannotBeListedSaysSo) {
    ClassReadingAsk ask;
    ask.folder = QStringLiteral("/nonexistent/class");
    ask.now = ClassNow();
    const ClassReading r = ReadClassFolder(ask);
    EXPECT_FALSE(r.folderListed);
    // The folder keeps its entry even though it could not be listed, so a caller can tell which
    // one failed, and can tell that from a folder with no pupils in it.
    ASSERT_EQ(r.folders.size(), 1u);
    EXPECT_FALSE(r.folders[0].listed);
}

}  // namespace
