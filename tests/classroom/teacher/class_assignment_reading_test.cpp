// The teacher's reading of the assignment: each folder's file looked at with the pupils'
// files, read again only when it changed; the games dealt for the assignment in force in a
// pupil's own folder make its race, none of an earlier one; the race opens on its board while
// it is in force; and the class review board's kinds come from the class's commonest mistakes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "classroom/assignment/assignment_writing.h"
#include "classroom/teacher/class_folder_cache.h"
#include "classroom/teacher/class_review_kinds.h"
#include "tests/support/assignments.h"
#include "tests/support/failing_file_calls.h"
#include "tests/support/pupil_files.h"

namespace {

// Refreshes a ClassFolderCache over a temporary class folder and checks which games the assignment
// file there turns into the race and the preset board. SetUp writes the class and adds games
// tagged with one of two assignment ids; a test then puts, replaces or withdraws an assignment, or
// changes its file mode, and refreshes with an ask from the fixture. Several tests refresh one
// cache more than once, so the order of change and refresh matters. The last test puts no
// assignment and derives review kinds from the mistakes read.
const QString kNow = QStringLiteral("0000000000000aaa");
// As text this id sorts after kNow, so nothing here may lean on the order of ids: a game belongs
// to an assignment when the two ids are equal.
const QString kEarlier = QStringLiteral("0000000000000bbb");

// Two of these differ in their id alone, so when a test swaps kEarlier for kNow the change in the
// race comes from the id and not from the board.
Assignment Board815(const QString& id = kNow) {
    return NumberedAssignment(id, {2, 0, false}, 815);
}

// The start is two hours back, so these games on 815 cannot win the preset by being recent. When
// 815 is the preset board, the assignment has made it so.
GameRow Assigned(const QString& game, const QString& id, GameEnding ending, int seconds,
                 int board = 815) {
    GameRow g = PupilGame(game, 0, ending, seconds, board);
    g.startedAt = ClassNow().addSecs(-2 * 3600);  // before the hour the race looks at
    g.assignment = id;
    return g;
}

class AssignmentReadingTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        WriteClass(folder_.path());  // 4711 played in the last hour
        ASSERT_TRUE(QDir().mkpath(AssignmentFolder(folder_.path())));
        PupilRows aoki;
        // Under kNow this gives aoki a stuck game and a cleared one. The 30 seconds of x0 beat the
        // rest, so if games of kEarlier leaked into the race of kNow, x0 would stand first.
        aoki.games = {Assigned(QStringLiteral("x1"), kNow, GameEnding::Stuck, 200),
                      Assigned(QStringLiteral("x2"), kNow, GameEnding::Cleared, 150),
                      Assigned(QStringLiteral("x0"), kEarlier, GameEnding::Cleared, 30)};
        PupilRows baba;
        baba.games = {Assigned(QStringLiteral("y1"), kNow, GameEnding::Cleared, 140)};
        WritePupilSegment(folder_.path(), QStringLiteral("aoki"), aoki);
        WritePupilSegment(folder_.path(), QStringLiteral("baba"), baba);
    }
    // The clock is a parameter so that a test can step past an assignment's end without waiting;
    // the owner check is replaced by the tester's.
    RefreshAsk Ask(const QDateTime& now = ClassNow()) const {
        RefreshAsk ask;
        ask.folders = {folder_.path()};
        ask.now = now;
        ask.owner = OwnedByTester;
        ask.ownerName = TesterName;
        return ask;
    }
    // A failed ASSERT leaves this helper but not the test that called it, which then runs on with
    // the assignment it had before.
    void Set(const Assignment& a) { ASSERT_TRUE(PutAssignment(calls_, folder_.path(), a)); }

    QTemporaryDir folder_;
    SystemFileCalls calls_;
};

TEST_F(AssignmentReadingTest, TheGamesOfTheAssignmentInForceMakeItsRace) {
    Set(Board815());
    ClassFolderCache cache;
    const ClassReading reading = cache.Refresh(Ask());
    ASSERT_EQ(reading.assignments.size(), 1u);
    EXPECT_EQ(reading.assignments[0].state, AssignmentLook::State::Found);
    const ClassRace& race = reading.assignmentRace;
    EXPECT_EQ(race.board, 815);
    // Of the four tagged games x1, x2 and y1 carry kNow. Cleared games come first by time, 140
    // before 150, and the stuck one follows with its 200.
    ASSERT_EQ(race.games.size(), 3u) << "not the earlier assignment's game";
    EXPECT_EQ(race.games[0].login, QStringLiteral("baba"));
    EXPECT_EQ(race.games[0].seconds, 140);
    EXPECT_EQ(race.games[1].seconds, 150);
    EXPECT_EQ(race.games[2].ending, GameEnding::Stuck);
    EXPECT_EQ(reading.presetBoard, 815) << "the assignment's board before the hour's 4711";
}

TEST_F(AssignmentReadingTest, PastItsTimeOrWithdrawnTheAssignmentLeavesTheRaceToThePupils) {
    Assignment a = Board815();
    // The end lies 60 seconds ahead: a refresh at ClassNow() is inside it, one 61 seconds later is
    // past it.
    a.until = ClassNow().addSecs(60);
    Set(a);
    ClassFolderCache cache;
    EXPECT_EQ(cache.Refresh(Ask()).presetBoard, 815);
    // The file has not changed since the last refresh, only the clock has. Whether an assignment
    // is in force must therefore be decided at each refresh and not kept with the cached file.
    const ClassReading later = cache.Refresh(Ask(ClassNow().addSecs(61)));
    EXPECT_EQ(later.presetBoard, 4711);
    EXPECT_TRUE(later.assignmentRace.games.empty());
    EXPECT_TRUE(later.assignments[0].assignment) << "still found, past its time";

    // Puts the assignment in force again first, so that the fall back to 4711 below comes from the
    // withdrawal and not from the time that ran out above.
    Set(Board815());
    ASSERT_EQ(cache.Refresh(Ask()).presetBoard, 815);
    ASSERT_TRUE(WithdrawAssignment(calls_, folder_.path()));
    const ClassReading withdrawn = cache.Refresh(Ask());
    EXPECT_EQ(withdrawn.assignments[0].state, AssignmentLook::State::None);
    EXPECT_EQ(withdrawn.presetBoard, 4711);
}

TEST_F(AssignmentReadingTest, TheFileIsReadAgainOnlyWhenItChangedAndAFileOthersMayWriteIsRefused) {
    Set(Board815(kEarlier));
    // Counts the cache's own file calls. Set writes through calls_, a separate object, so putting
    // an assignment does not add to this count.
    FailingFileCalls calls;
    ClassFolderCache cache(&calls);
    // Under kEarlier x0 is the single game that matches; after the swap to kNow below, the same
    // folder gives three.
    EXPECT_EQ(cache.Refresh(Ask()).assignmentRace.games.size(), 1u);
    const int opens = calls.Count("Open");
    cache.Refresh(Ask());
    EXPECT_EQ(calls.Count("Open"), opens) << "nothing changed, nothing read";
    Set(Board815(kNow));
    EXPECT_EQ(cache.Refresh(Ask()).assignmentRace.games.size(), 3u);

    // Changes the mode and leaves the content as it was. The cache must notice this too, or it
    // would go on using the assignment it read before.
    ASSERT_EQ(chmod(QFile::encodeName(AssignmentPath(folder_.path())).constData(), 0666), 0);
    const ClassReading open = cache.Refresh(Ask());
    EXPECT_EQ(open.assignments[0].state, AssignmentLook::State::Refused);
    EXPECT_EQ(open.assignments[0].fault, AssignmentFault::OpenToOthers);
    EXPECT_EQ(open.assignments[0].ownerName, QStringLiteral("tester"));
    EXPECT_TRUE(open.assignmentRace.games.empty());
    EXPECT_EQ(open.presetBoard, 4711);
}

TEST_F(AssignmentReadingTest, EachClassOfAYearGroupRacesItsOwnAssignment) {
    QTemporaryDir other;
    ASSERT_TRUE(QDir().mkpath(AssignmentFolder(other.path())));
    PupilRows chiba;
    // The quicker game, z2, carries the other class's id. If one assignment were applied to both
    // folders, its 98 seconds would lead the race instead of 99.
    chiba.games = {Assigned(QStringLiteral("z1"), kEarlier, GameEnding::Cleared, 99),
                   Assigned(QStringLiteral("z2"), kNow, GameEnding::Cleared, 98)};
    WritePupilSegment(other.path(), QStringLiteral("chiba"), chiba);
    Set(Board815(kNow));
    ASSERT_TRUE(PutAssignment(calls_, other.path(), Board815(kEarlier)));
    RefreshAsk ask = Ask();
    ask.folders << other.path();
    ClassFolderCache cache;
    const ClassReading all = cache.Refresh(ask);
    // Three games of kNow from the first folder and z1 from the second; x0 and z2 carry the id in
    // force in the other folder and stay out.
    ASSERT_EQ(all.assignmentRace.games.size(), 4u);
    EXPECT_EQ(all.assignmentRace.games[0].seconds, 99) << "chiba's class's own assignment";
    // Index 1 is the second folder in the ask, and board 0 asks for that class's preset.
    const ClassReading second = OneClass(all, 1, 0);
    ASSERT_EQ(second.assignmentRace.games.size(), 1u);
    EXPECT_EQ(second.assignmentRace.games[0].login, QStringLiteral("chiba"));
}

// aoki missed products twice by the operation and like terms once by a sign; baba like terms
// with negatives by a sign and a quotient out of line, an error no board deals again.
TEST_F(AssignmentReadingTest, AClassReviewDealsTheClassesCommonestKindsWithTheirErrors) {
    ClassFolderCache cache;
    // No assignment is put here, and the tagged games from SetUp bring no mistakes, so the kinds
    // rest on what WriteClass wrote.
    const std::vector<DueKind> kinds = ClassReviewKinds(cache.Refresh(Ask()));
    // Times leads with two mistakes, the other three kinds have one each. Divide stays in the list
    // without an error, since a pick out of line gives none to deal.
    const std::vector<DueKind> expected = {{ExpressionKind::Times, 0, PickError::Operation},
                                           {ExpressionKind::Like, 0, PickError::Sign},
                                           {ExpressionKind::LikeNeg, 0, PickError::Sign},
                                           {ExpressionKind::Divide, 0, std::nullopt}};
    EXPECT_EQ(kinds, expected);
    EXPECT_TRUE(ClassReviewKinds(ClassReading()).empty()) << "no mistake, nothing to deal";
}

}  // namespace
