// What the recorder writes of a session's game: each mistake named by its error and the
// kind of its expression, each pair taken with its kind and its seconds by the game's clock
// (a pause left out, a pair taken back and taken again recorded again), and the mode of
// each game.
#include "play/session/game_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <string>
#include <vector>

#include "history/record/history_database.h"
#include "play/session/game_session.h"
#include "tests/core/expression_cases.h"
#include "tests/history/history_fixtures.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

// Group 1 is 12x÷(-3) = -4x, group 2 x+3x = 4x, group 3 5x-3x+7 = 2x+7; answers padded as
// the deal pads them.
std::u16string NameByGroup(int, int, Int16 tag) {
    switch (tag) {
        case 1:
            return u"12x÷(-3)";
        case -1:
            return u" -4x";
        case 2:
            return u"x+3x";
        case -2:
            return u" 4x";
        case 3:
            return u"5x-3x+7";
        case -3:
            return u" 2x+7";
    }
    return u"?";
}

// A session keeping its record in a scratch folder, on a hand-made board of three rows laid
// over a real deal at the fake time 100.
struct RecordedSession : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        time.now = 100;
        session.ChooseLevel(1);
        session.DealByNumber(1);
        Board board = session.board();
        SetUpBoard(board, 3, {{1, -2, 3}, {-1, 2, -3}, {2, 1, -1}, {-2, -3, 3}}, NameByGroup);
        SetGroupNumbers(board, 1, Quotient(-3, -4));
        SetGroupNumbers(board, 2, Like(1, 3));
        SetGroupNumbers(board, 3, WithConstant(5, -3, 7));
        board.startSeconds = 100;
        session.LayBoard(board);
    }
    void Press(int first, int second) {
        session.PressBlock(static_cast<Int16>(first));
        session.PressBlock(static_cast<Int16>(second));
    }
    // The record once the record's thread has written every row asked so far.
    HistoryDatabase Record() {
        EXPECT_TRUE(session.Recorder().Record().WaitUntilWritten(std::chrono::seconds(10)));
        return HistoryDatabase(dir.filePath("history.sqlite"));
    }

    QTemporaryDir dir;
    StdRandomSource random{7};
    FakeTime time;
    GameSession session{random, time, dir.filePath("history.sqlite")};
};

TEST_F(RecordedSession, EachMistakeIsNamedByItsErrorAndTheKindOfItsExpression) {
    const struct {
        const char* what;
        int first, second;
        MistakeRow row;
    } cases[] = {
        {"12x÷(-3) and 4x: the signs turned round", BlockIndex(0, 0), BlockIndex(0, 1),
         Mistake("", "12x÷(-3)", "-4x", "4x", "", PickRefusal::Tags, 1, PickError::Sign,
                 ExpressionKind::DivideNeg)},
        {"4x and 12x÷(-3), the answer pressed first", BlockIndex(0, 1), BlockIndex(0, 0),
         Mistake("", "4x", "", "12x÷(-3)", "-4x", PickRefusal::Tags, 1, PickError::Sign,
                 ExpressionKind::DivideNeg)},
        {"12x÷(-3) and its -4x two columns away", BlockIndex(0, 0), BlockIndex(2, 2),
         Mistake("", "12x÷(-3)", "-4x", "-4x", "", PickRefusal::Position, 1, PickError::Position,
                 ExpressionKind::DivideNeg)},
        {"5x-3x+7 and -4x: no rule fits", BlockIndex(0, 2), BlockIndex(1, 0),
         Mistake("", "5x-3x+7", "2x+7", "-4x", "", PickRefusal::Tags, 1, PickError::Other,
                 ExpressionKind::ConstNeg)},
        {"two answers: no expression, no kind", BlockIndex(0, 1), BlockIndex(1, 0),
         Mistake("", "4x", "", "-4x", "", PickRefusal::Tags, 1, PickError::Other, std::nullopt)},
    };
    for (const auto& c : cases)
        Press(c.first, c.second);
    std::vector<MistakeRow> written = Record().Mistakes();
    ASSERT_THAT(written, SizeIs(std::size(cases)));
    const QString game = written[0].game;
    EXPECT_FALSE(game.isEmpty());
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_LE(std::abs(written[i].at.secsTo(QDateTime::currentDateTime())), 60);
        MistakeRow want = cases[i].row;
        want.game = game;
        want.at = written[i].at;
        EXPECT_EQ(written[i], want);
    }
}

// Every pair taken is a row, as the game counts its moves: a pair taken back is not taken
// out of the record, and taking it again, by hand or by redo, is a row of its own with the
// same move number. Seconds run by the game's clock from the pair before, whether or not
// that one was taken back since, so the span paused is left out and a game's rows add up to
// its time at its last pair.
TEST_F(RecordedSession, EveryPairTakenIsARowWithItsSecondsByTheGamesClock) {
    auto at = [&](double t) { time.now = t; };
    at(103.5);
    Press(BlockIndex(0, 0), BlockIndex(1, 0));  // 12x÷(-3) / -4x
    at(104);
    session.Pause();
    at(124);
    session.Resume();
    at(130);
    Press(BlockIndex(0, 0), BlockIndex(1, 0));  // 4x / x+3x, after 20 s paused
    at(131);
    session.Undo();
    at(134);
    Press(BlockIndex(1, 0), BlockIndex(0, 0));  // the same pair again
    at(135);
    session.Undo();
    at(136.25);
    session.Redo();

    const QString game = Record().Games().at(0).game;
    auto pair = [&](int move, const char* expression, const char* answer, ExpressionKind kind,
                    double seconds) {
        return PairRow{game, move, expression, answer, kind, seconds, QDateTime()};
    };
    std::vector<PairRow> pairs = Record().Pairs();
    for (PairRow& p : pairs) {
        EXPECT_LE(std::abs(p.at.secsTo(QDateTime::currentDateTime())), 60);
        p.at = QDateTime();
    }
    EXPECT_THAT(pairs, ElementsAre(pair(1, "12x÷(-3)", "-4x", ExpressionKind::DivideNeg, 3.5),
                                   pair(2, "x+3x", "4x", ExpressionKind::Like, 6.5),
                                   pair(2, "x+3x", "4x", ExpressionKind::Like, 4),
                                   pair(2, "x+3x", "4x", ExpressionKind::Like, 2.25)));
    session.DealByNumber(2);
    const GameRow row = Record().Games().at(0);
    EXPECT_EQ(std::tie(row.moves, row.undos), std::make_tuple(4, 2));
}

// A game is a normal one unless its deal says it is a review board.
TEST(GameRecorderMode, AGameIsNormalUnlessItsDealSaysReview) {
    QTemporaryDir dir;
    TestGameWith<StdRandomSource> t(1);
    GameRecorder recorder(dir.filePath("history.sqlite"), t.game);
    recorder.GameDealt(DealChoices{}, 0, false);  // no mode said
    recorder.MoveTaken(t.board);
    recorder.DealReplacesGame();
    recorder.GameDealt(DealChoices{}, 0, false, GameMode::Review);
    recorder.MoveTaken(t.board);
    recorder.DealReplacesGame();
    ASSERT_TRUE(recorder.Record().WaitUntilWritten(std::chrono::seconds(10)));
    const std::vector<GameRow> games = HistoryDatabase(dir.filePath("history.sqlite")).Games();
    ASSERT_THAT(games, SizeIs(2));
    EXPECT_EQ(games[0].mode, GameMode::Normal);
    EXPECT_EQ(games[1].mode, GameMode::Review);
}

}  // namespace
