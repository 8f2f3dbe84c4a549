// The deal of a teacher's assignment in the session: the very board every pupil's game
// deals, whatever the game's own random source, at the assignment's level and form; ranked as
// a numbered board, not ranked as a class review board; the game carries the assignment's id
// through a restart and a plain deal ends it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/board/names.h"
#include "generator/deal/review_deal.h"
#include "history/record/history_database.h"
#include "history/record/record_worker.h"
#include "play/session/game_recorder.h"
#include "play/session/game_session.h"
#include "tests/play/session_watch.h"
#include "tests/support/assignments.h"
#include "tests/support/clearing_moves.h"
#include "tests/support/fakes.h"

using ::testing::Contains;

namespace {

// Level 3, form 1 and clearable boards only, under the number 4711. The tests below spell these
// values out again when they deal the same board by hand or check the ranked result, so a change
// here has to be made there too.
Assignment Numbered() {
    return NumberedAssignment(QStringLiteral("00000000000004d2"), {3, 1, true}, 4711);
}

// Has a seed in place of a board number, so the session reports number 0 for it. The two kinds
// listed here are the ones the review test counts among the groups.
Assignment ClassReview() {
    return ClassReviewAssignment(QStringLiteral("0000000000000abc"), {3, kMixedForm, false},
                                 0x5eed5eed5eedULL,
                                 {{ExpressionKind::DivideNeg, 0, PickError::Sign},
                                  {ExpressionKind::Like, 0, PickError::Combine}});
}

// The session holds on to the random source and the time, and the watch to the session, so the
// members must stay declared in this order: each is built after what it uses and destroyed before
// it. Level 2 is chosen because both assignments are at level 3; a deal that ignored the
// assignment's level would show.
struct Pupil {
    explicit Pupil(std::uint64_t seed) : random(seed) { session.ChooseLevel(2); }

    StdRandomSource random;
    FakeTime time;
    GameSession session{random, time, QString()};
    SessionWatch watch{session};
};

// Two pupils whose games drew differently before: the same board all the same.
TEST(AssignmentSession, EveryPupilsGameDealsTheSameBoard) {
    for (const Assignment& a : {Numbered(), ClassReview()}) {
        SCOPED_TRACE(a.id.toStdString());
        Pupil aoi(1);
        Pupil ren(999);
        // Besides the different seed, two extra deals move this source further on, so equal boards
        // cannot come from equal draws.
        ren.session.NewGame();
        ren.session.NewGame();
        aoi.session.DealAssignment(a);
        ren.session.DealAssignment(a);
        EXPECT_EQ(aoi.session.board().tagGrid, ren.session.board().tagGrid);
        EXPECT_EQ(aoi.session.board().textGrid, ren.session.board().textGrid);
        EXPECT_EQ(aoi.session.board().rows, RowsForLevel(a.choices.level));
        EXPECT_EQ(aoi.session.Choices().level, a.choices.level);
        EXPECT_EQ(aoi.session.Choices().form, a.choices.form);
        // The numbered assignment asks for clearable boards, yet the session's own setting still
        // reads false after the deal.
        EXPECT_FALSE(aoi.session.ClearableOnly()) << "the player's own choice stays";
        EXPECT_EQ(aoi.session.AssignmentId(), a.id);
        EXPECT_FALSE(aoi.session.ReviewGame()) << "no review of the pupil's own";
    }
}

TEST(AssignmentSession, ANumberedAssignmentIsTheBoardOfItsNumber) {
    Pupil aoi(1);
    aoi.session.DealAssignment(Numbered());
    Pupil ren(2);
    // All three choices are set before the deal, matching the assignment's {3, 1, true}; the
    // number 4711 is then dealt under the same conditions.
    ren.session.ChooseLevel(3);
    ren.session.ChooseForm(1);
    ren.session.SetClearableOnly(true);
    ren.session.DealByNumber(4711);
    EXPECT_EQ(aoi.session.board().tagGrid, ren.session.board().tagGrid);
    EXPECT_EQ(aoi.session.BoardNumber(), 4711);
    EXPECT_THAT(aoi.watch.calls, Contains("Assignment 4711"));
}

TEST(AssignmentSession, AClassReviewBoardHoldsTheClassesKindsAndIsNotRanked) {
    Pupil aoi(1);
    const Assignment a = ClassReview();
    aoi.session.DealAssignment(a);
    EXPECT_EQ(aoi.session.BoardNumber(), 0);
    EXPECT_THAT(aoi.watch.calls, Contains("Assignment 0"));
    int due = 0;
    // Groups are numbered from 1, so the last one is `rows` itself.
    for (int j = 1; j <= aoi.session.board().rows; ++j) {
        const ExpressionKind kind = KindOf(GroupNumbers(aoi.session.board(), j));
        due += kind == ExpressionKind::DivideNeg || kind == ExpressionKind::Like ? 1 : 0;
    }
    // A lower bound, so a board with more groups of these two kinds than are due passes as well.
    EXPECT_GE(due, DueGroupCount(aoi.session.board().rows));
    EXPECT_EQ(aoi.session.Unranked(), UnrankedReason::Review);
}

TEST(AssignmentSession, TheIdLastsThroughARestartAndAPlainDealEndsIt) {
    Pupil aoi(1);
    aoi.session.DealAssignment(Numbered());
    const std::optional<Moves> moves = ClearingMoves(aoi.session.board());
    // Stops the test before `front()` is called on a missing or empty list.
    ASSERT_TRUE(moves && !moves->empty());
    // One move is played first, so the restart acts on a game under way and not on an untouched
    // board.
    aoi.session.PressBlock(moves->front().first);
    aoi.session.PressBlock(moves->front().second);
    aoi.session.Restart();
    EXPECT_EQ(aoi.session.AssignmentId(), Numbered().id);
    aoi.session.NewGame();
    EXPECT_TRUE(aoi.session.AssignmentId().isEmpty());
    // The pupil began at level 2; the assignment's 3 stays in force for the plain deal after it.
    EXPECT_EQ(aoi.session.Choices().level, 3) << "the assignment's level is in force";
}

TEST(AssignmentSession, AClearedNumberedAssignmentIsRankedAsItsBoard) {
    Pupil aoi(1);
    aoi.session.DealAssignment(Numbered());
    // Worked out once from the untouched board, so the pairs have to be pressed in the order
    // given.
    const std::optional<Moves> moves = ClearingMoves(aoi.session.board());
    ASSERT_TRUE(moves);
    for (const auto& [first, second] : *moves) {
        aoi.session.PressBlock(first);
        aoi.session.PressBlock(second);
    }
    // Must hold before the lines below look into the result, which is there only once the board
    // has been cleared.
    ASSERT_TRUE(aoi.watch.cleared);
    EXPECT_TRUE(aoi.watch.cleared->Ranked());
    EXPECT_EQ(aoi.watch.cleared->boardNumber, 4711);
    EXPECT_EQ(aoi.watch.cleared->level, 3);
    EXPECT_EQ(aoi.watch.cleared->form, 1);
}

TEST(AssignmentSession, TheGameIsRecordedWithTheAssignmentsId) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    {
        StdRandomSource random(1);
        FakeTime time;
        GameSession session(random, time, path);
        session.DealAssignment(Numbered());
        const std::optional<Moves> moves = ClearingMoves(session.board());
        ASSERT_TRUE(moves && !moves->empty());
        session.PressBlock(moves->front().first);
        session.PressBlock(moves->front().second);
        // Leaves the game after one move, uncleared; its row is expected in the record all the
        // same.
        session.NewGame();
        // Rows are written on the record's own thread, so the test waits for the queue before the
        // session goes and the file is read.
        ASSERT_TRUE(session.Recorder().Record().WaitUntilWritten(RecordWorker::kLastWritesWait));
    }
    HistoryDatabase db(path);
    ASSERT_TRUE(db.Open(false));
    QSqlQuery games(db.Connection());
    ASSERT_TRUE(games.exec(QStringLiteral("SELECT assignment, board_number FROM games")));
    // A query stands before its first row until `next()` is called; this also fails the test if no
    // game was recorded.
    ASSERT_TRUE(games.next());
    EXPECT_EQ(games.value(0).toString(), Numbered().id);
    EXPECT_EQ(games.value(1).toInt(), 4711);
}

}  // namespace
