// 復習 in the session: what the source says is due decides whether a review board is dealt
// or the window is told there is nothing to review or that the record cannot say; a review
// board has no number, lasts through a restart, ends with a plain deal, and is not ranked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/board/names.h"
#include "generator/deal/review_deal.h"
#include "generator/solver/solve_board.h"
#include "play/session/game_session.h"
#include "tests/play/session_watch.h"
#include "tests/support/clearing_moves.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Hands back whatever `due` the test has set and counts the questions, so a test can also prove
// that the session never asked.
class FakeReviewSource : public ReviewSource {
  public:
    DueToday due;
    int asked = 0;
    DueToday Due() override {
        ++asked;
        return due;
    }
};

struct ReviewSession {
    ReviewSession() {
        session.SetReviewSource(&source);
        session.ChooseLevel(2);
    }
    // Besides the repaint and the focus; a deal also takes the last board's hint marks
    // away, which a block never told of is told as an underline off.
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const std::string& call : watch.Folded())
            if (call != "ShowBoard" && call != "Focus" && !IsMarkTakenAway(call))
                told.push_back(call);
        return told;
    }
    static bool IsMarkTakenAway(const std::string& call) {
        return call.rfind("Underline ", 0) == 0 && call.size() > 4 &&
               call.compare(call.size() - 4, 4, " off") == 0;
    }
    int GroupsOf(ExpressionKind kind) const {
        int n = 0;
        for (int j = 1; j <= session.board().rows; ++j)
            n += KindOf(GroupNumbers(session.board(), j)) == kind ? 1 : 0;
        return n;
    }

    StdRandomSource random{11};
    FakeTime time;
    FakeReviewSource source;
    GameSession session{random, time, QString()};
    SessionWatch watch{session};
};

// One kind three days late with no problem set, which is enough to make `Review` deal.
const DueToday kTimesDue{{{ExpressionKind::TimesNeg, 3, PickError::Sign}}, {}};

TEST(ReviewSession, WithNothingDueOrNoRecordToReadNothingIsDealt) {
    const struct {
        const char* what;
        DueToday due;
        const char* told;
    } cases[] = {
        {"nothing due", {}, "Nothing to review"},
        {"the record unread",
         {kTimesDue.kinds, QStringLiteral("locked")},
         "Review not read: locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReviewSession t;
        t.session.DealByNumber(77);
        const Board before = t.session.board();
        t.watch.calls.clear();
        t.source.due = c.due;
        t.session.Review();
        EXPECT_EQ(t.source.asked, 1);
        EXPECT_THAT(t.watch.calls, ElementsAre(c.told));
        EXPECT_EQ(t.session.board().tagGrid, before.tagGrid) << "the game in play goes on";
        EXPECT_EQ(t.session.BoardNumber(), 77);
        EXPECT_FALSE(t.session.ReviewGame());
    }
}

// Clears the source that the fixture installed; `Review` must then answer as for an empty list and
// not use the null pointer.
TEST(ReviewSession, WithoutASourceNothingIsEverDue) {
    ReviewSession t;
    t.session.SetReviewSource(nullptr);
    t.session.Review();
    EXPECT_THAT(t.watch.calls, ElementsAre("Nothing to review"));
    EXPECT_FALSE(HasDealtBoard(t.session.board()));
}

TEST(ReviewSession, ADueKindDealsAReviewBoardWithoutANumber) {
    ReviewSession t;
    t.session.DealByNumber(77);
    t.watch.calls.clear();
    t.source.due = kTimesDue;
    t.session.Review();
    EXPECT_THAT(t.Told(), ElementsAre("Review board"));
    EXPECT_TRUE(t.session.ReviewGame());
    EXPECT_EQ(t.session.BoardNumber(), 0);
    EXPECT_GE(t.GroupsOf(ExpressionKind::TimesNeg), DueGroupCount(t.session.board().rows));
    EXPECT_EQ(t.session.board().moveCounter, 1);
}

TEST(ReviewSession, ARestartPlaysTheReviewBoardAgainAndAPlainDealEndsIt) {
    ReviewSession t;
    t.source.due = kTimesDue;
    t.session.Review();
    const Board dealt = t.session.board();
    const std::optional<std::pair<Int16, Int16>> pair = PlayablePair(dealt);
    ASSERT_TRUE(pair.has_value());
    t.session.PressBlock(pair->first);
    t.session.PressBlock(pair->second);
    ASSERT_EQ(t.session.board().moveCounter, 2);
    t.session.Restart();
    EXPECT_EQ(t.session.board().tagGrid, dealt.tagGrid);
    EXPECT_TRUE(t.session.ReviewGame());
    t.session.NewGame();
    EXPECT_FALSE(t.session.ReviewGame());
    EXPECT_NE(t.session.BoardNumber(), 0);
}

TEST(ReviewSession, NotOfferedWhilePaused) {
    ReviewSession t;
    t.session.DealByNumber(5);
    t.session.Pause();
    ASSERT_FALSE(t.session.Offered().review);
    t.source.due = kTimesDue;
    t.session.Review();
    EXPECT_EQ(t.source.asked, 0);
    EXPECT_TRUE(t.session.Paused());
    EXPECT_EQ(t.session.BoardNumber(), 5);
    t.session.Resume();
    EXPECT_TRUE(t.session.Offered().review);
}

// Every level is tried because the number of rows grows with it. The solver works on the dealt
// grid independently of the session, so the setting is checked by its result.
TEST(ReviewSession, WithClearableBoardsOnlyTheSolverProvesTheBoard) {
    for (Int16 level = 1; level <= 4; ++level) {
        ReviewSession t;
        t.session.ChooseLevel(level);
        t.session.SetClearableOnly(true);
        t.source.due = kTimesDue;
        t.session.Review();
        EXPECT_EQ(SolveBoard(t.session.board().tagGrid, t.session.board().rows).answer,
                  Solvability::kClearable)
            << "level " << level;
    }
}

// Cleared, a review board is announced as not ranked, for being one even when the
// explanations were on as well; a board already kept out by サーチ says nothing more.
TEST(ReviewSession, AClearedReviewBoardIsNotRanked) {
    using R = UnrankedReason;
    const struct {
        const char* what;
        bool explained;
        bool searched;
        Int16 rows;
        const char* announced;
        std::optional<UnrankedReason> unranked;
    } cases[] = {
        {"a review board", false, false, 7, "Cleared message, results, not ranked: review",
         R::Review},
        {"with the explanations too", true, false, 7,
         "Cleared message, results, not ranked: review", R::Review},
        {"after サーチ", false, true, 7, "Cleared message, results", R::Hint},
        {"practice is never ranked", false, false, 3, "Cleared message", R::Practice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReviewSession t;
        t.session.ChooseLevel(static_cast<Int16>((c.rows + 1) / 4));
        t.session.SetExplainMistakes(c.explained);
        t.source.due = kTimesDue;
        t.session.Review();
        // A board of two pairs side by side, laid over the review board, to clear it at
        // once: taking 1 / -1 leaves 2 / -2 as the hint pair.
        Board board = t.session.board();
        SetUpBoard(board, c.rows, {{1, 2}, {-1, -2}});
        t.session.LayBoard(board);
        for (int move = 0; move < 2; ++move) {
            if (move == 1 && c.searched)
                t.session.Hint();
            t.session.PressBlock(0);
            t.session.PressBlock(15);
        }
        EXPECT_THAT(t.watch.Folded(), Contains(c.announced));
        ASSERT_TRUE(t.watch.cleared.has_value());
        EXPECT_EQ(t.watch.cleared->unranked, c.unranked);
        EXPECT_EQ(t.watch.cleared->boardNumber, 0) << "a review board has no number";
    }
}

// サーチ from the deal on: every way a board comes to be dealt, and 再開, offers the pair the
// deal found at once, the underlined pair can be taken, and the game is then not ranked.
TEST(ReviewSession, EveryDealOffersSearchAtOnceAndUsingItKeepsTheGameOutOfTheRanking) {
    const struct {
        const char* what;
        void (*deal)(ReviewSession&);
        Int32 boardNumber;
    } cases[] = {
        {"a new game", [](ReviewSession& t) { t.session.DealByNumber(4711); }, 4711},
        {"a review board", [](ReviewSession& t) { t.session.Review(); }, 0},
        {"再開 after a move",
         [](ReviewSession& t) {
             t.session.DealByNumber(4711);
             const std::optional<std::pair<Int16, Int16>> pair = PlayablePair(t.session.board());
             ASSERT_TRUE(pair.has_value());
             t.session.PressBlock(pair->first);
             t.session.PressBlock(pair->second);
             t.session.Restart();
         },
         4711},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReviewSession t;
        t.session.SetClearableOnly(true);
        t.source.due = kTimesDue;
        c.deal(t);
        ASSERT_EQ(t.session.board().moveCounter, 1);
        EXPECT_TRUE(t.session.Offered().hint);
        const Board dealt = t.session.board();
        t.watch.calls.clear();
        t.session.Hint();
        const std::string first = "Underline " + std::to_string(dealt.hintFirst) + " on";
        const std::string second = "Underline " + std::to_string(dealt.hintSecond) + " on";
        EXPECT_THAT(t.watch.calls, ElementsAre(first, second));
        EXPECT_EQ(t.session.Unranked(), UnrankedReason::Hint);
        const std::optional<Moves> moves = ClearingMoves(t.session.board());
        ASSERT_TRUE(moves.has_value());
        for (const auto& [a, b] : *moves) {
            t.session.PressBlock(a);
            t.session.PressBlock(b);
        }
        ASSERT_TRUE(t.watch.cleared.has_value());
        EXPECT_EQ(t.watch.cleared->unranked, UnrankedReason::Hint);
        EXPECT_EQ(t.watch.cleared->boardNumber, c.boardNumber);
    }
}

}  // namespace
