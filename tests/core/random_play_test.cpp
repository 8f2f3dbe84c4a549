// Plays many dealt boards of every level and expression form with random moves, checking
// after every move what the rules promise: the tag sum, the hint pair, a stuck report,
// and undo and redo against the boards seen before.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "core/board/names.h"
#include "core/rules/redo.h"
#include "core/rules/undo_restart.h"
#include "generator/deal/deal_board.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

namespace {

using Pair = std::pair<Int16, Int16>;

struct DealtGame : TestGameWith<StdRandomSource> {
    DealtGame(Int16 level, Int16 form, std::uint64_t seed) : TestGameWith(seed) {
        choices.level = level;
        choices.form = form;
        board.rows = RowsForLevel(level);
        DealBoard(game, choices.form);
    }
};

// Every pair of blocks in play that stand in line and add up to 0, found without the rules'
// own code.
std::vector<Pair> PlayablePairs(const Board& board) {
    std::vector<Pair> pairs;
    for (int a = 0; a < 60; ++a) {
        for (int b = a + 1; b < 60; ++b) {
            const int ca = a / 15, ra = a % 15, cb = b / 15, rb = b % 15;
            if (ra >= board.rows || rb >= board.rows)
                continue;
            const Int16 ta = board.tagGrid[ca][ra], tb = board.tagGrid[cb][rb];
            if (ta == EMPTY || tb == EMPTY || ta + tb != 0)
                continue;
            const bool inLine =
                ca == cb || ra == rb || (std::abs(ca - cb) == 1 && std::abs(ra - rb) == 1);
            if (inLine)
                pairs.emplace_back(static_cast<Int16>(a), static_cast<Int16>(b));
        }
    }
    return pairs;
}

// Whether the rules take the pair on a copy of the board.
bool Accepted(const Board& board, Pair pair) {
    TestGame copy;
    copy.board = board;
    const int before = TagSum(copy.board);
    Press(copy.game, pair.first, pair.second);
    return TagSum(copy.board) == before + 200;
}

bool AllEmpty(const Board& board) {
    for (Int16 t : TagsInPlay(board))
        if (t != EMPTY)
            return false;
    return true;
}

enum class Outcome { kStuck, kCleared, kNoMoveDealt };

// Plays one game to its end; returns how it ended.
Outcome PlayOneGame(DealtGame& g, std::mt19937& choose) {
    Board& board = g.board;
    const std::vector<std::string> dealt = Blocks(board);
    EXPECT_EQ(TagSum(board), 0);
    std::vector<Pair> moves;
    std::vector<std::vector<std::string>> boards = {dealt};
    bool stuck = false;
    for (;;) {
        const std::vector<Pair> pairs = PlayablePairs(board);
        if (!moves.empty()) {
            EXPECT_EQ(stuck, pairs.empty()) << "after move " << moves.size();
            if (!pairs.empty()) {
                Pair hint = std::minmax(board.hintFirst, board.hintSecond);
                EXPECT_NE(std::find(pairs.begin(), pairs.end(), hint), pairs.end());
                EXPECT_TRUE(Accepted(board, {board.hintFirst, board.hintSecond}));
            }
        }
        if (pairs.empty())
            break;
        Pair move = pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(choose)];
        if (choose() % 2 == 1)
            std::swap(move.first, move.second);
        const int sumBefore = TagSum(board);
        const std::optional<GameEnd> end = Press(g.game, move.first, move.second);
        EXPECT_EQ(TagSum(board), sumBefore + 200);
        if (AllEmpty(board)) {
            EXPECT_EQ(end, GameEnd::Cleared);
            EXPECT_EQ(board.moveCounter, 1);
            moves.push_back(move);
            break;
        }
        EXPECT_EQ(board.moveCounter, static_cast<Int16>(moves.size() + 2));
        stuck = end == GameEnd::Stuck;

        const std::vector<std::string> after = Blocks(board);
        const Int16 hintFirst = board.hintFirst, hintSecond = board.hintSecond;
        UndoMove(g.game);
        EXPECT_EQ(Blocks(board), boards.back()) << "undo of move " << moves.size() + 1;
        Press(g.game, move.first, move.second);
        EXPECT_EQ(Blocks(board), after) << "redo of move " << moves.size() + 1;
        EXPECT_EQ(board.hintFirst, hintFirst);
        EXPECT_EQ(board.hintSecond, hintSecond);

        moves.push_back(move);
        boards.push_back(after);
        if (::testing::Test::HasFailure())
            return Outcome::kStuck;
    }

    const bool cleared = AllEmpty(board);
    if (cleared) {
        // A cleared game cannot be undone: replay it from the restart, all but the last pair.
        RestartBoard(g.game);
        EXPECT_EQ(Blocks(board), dealt);
        for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
            Press(g.game, moves[i].first, moves[i].second);
            EXPECT_EQ(Blocks(board), boards[i + 1]) << "replay of move " << i + 1;
        }
    }
    while (board.moveCounter > 1) {
        UndoMove(g.game);
        EXPECT_EQ(Blocks(board), boards[static_cast<std::size_t>(board.moveCounter - 1)]);
    }
    EXPECT_EQ(Blocks(board), dealt);
    EXPECT_LE(moves.size(), 30u);
    if (moves.empty())
        return Outcome::kNoMoveDealt;
    return cleared ? Outcome::kCleared : Outcome::kStuck;
}

TEST(RandomPlay, EveryMoveKeepsTheRulesPromisesOnDealtBoards) {
    int stuckGames = 0, clearedGames = 0;
    for (Int16 level = 1; level <= 4; ++level) {
        for (Int16 form = 0; form <= 4; ++form) {
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                SCOPED_TRACE("level " + std::to_string(level) + ", form " + std::to_string(form) +
                             ", seed " + std::to_string(seed));
                DealtGame g(level, form, seed * 7919 + level * 31 + form);
                std::mt19937 choose(static_cast<std::uint32_t>(seed + 1000 * level + 100 * form));
                Outcome outcome = PlayOneGame(g, choose);
                stuckGames += outcome == Outcome::kStuck;
                clearedGames += outcome == Outcome::kCleared;
                if (HasFailure())
                    return;
            }
        }
    }
    // Both ends of a game were met, so the checks of each have run.
    EXPECT_GT(stuckGames, 0);
    EXPECT_GT(clearedGames, 0);
}

// What undo and redo must give back: the blocks in play, the moves that can be taken back
// with their texts, and the hint pair the look at the board found.
struct Played {
    std::vector<std::string> blocks;
    UndoStack undoStack;
    UndoTexts undoTexts;
    Int16 moveCounter;
    Int16 hintFirst;
    Int16 hintSecond;

    explicit Played(const Board& b)
        : blocks(Blocks(b)),
          undoStack(b.undoStack),
          undoTexts(b.undoTexts),
          moveCounter(b.moveCounter),
          hintFirst(b.hintFirst),
          hintSecond(b.hintSecond) {}
};

// The entries of the moves that can be taken back; those above are left from moves taken
// back earlier and belong to no move.
void ExpectSameGame(const Board& board, const Played& played) {
    EXPECT_EQ(Blocks(board), played.blocks);
    ASSERT_EQ(board.moveCounter, played.moveCounter);
    for (int e = 1; e < board.moveCounter; ++e) {
        EXPECT_EQ(board.undoStack[e], played.undoStack[e]) << "entry " << e;
        EXPECT_EQ(board.undoTexts[e], played.undoTexts[e]) << "entry " << e;
    }
}

// A redo looks at the board as the move did; an undo forgets the pair (a stuck board
// remembers none, only the first cell looked at).
void ExpectSameHint(const Board& board, const Played& played) {
    EXPECT_EQ(board.hintSecond, played.hintSecond);
    if (played.hintSecond != -1) {
        EXPECT_EQ(board.hintFirst, played.hintFirst);
    }
}

// Random moves, undos and redos in any mix: after each undo or redo the board is the one
// played at that move count; and k undos followed by k redos give back the whole game,
// the undo stack and its texts in full, and after a redo the hint pair of the move.
TEST(RandomPlay, UndoAndRedoInAnyMixReturnTheBoardsPlayed) {
    int redoneMoves = 0;
    for (Int16 level = 1; level <= 4; ++level) {
        for (Int16 form = 0; form <= 4; ++form) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE("level " + std::to_string(level) + ", form " + std::to_string(form) +
                             ", seed " + std::to_string(seed));
                DealtGame g(level, form, seed * 104729 + level * 17 + form);
                std::mt19937 choose(static_cast<std::uint32_t>(seed * 31 + level * 7 + form));
                RedoList redo;
                Board& board = g.board;
                std::vector<Played> played = {Played(board)};
                for (int step = 0; step < 200 && board.moveCounter >= 1; ++step) {
                    const int action = static_cast<int>(choose() % 4);
                    if (action == 0 && board.moveCounter > 1) {
                        redo.TakeBack(g.game);
                        ExpectSameGame(board, played[board.moveCounter - 1]);
                    } else if (action == 1 && redo.CanRedo()) {
                        redo.RedoMove(g.game);
                        ++redoneMoves;
                        ExpectSameGame(board, played[board.moveCounter - 1]);
                        ExpectSameHint(board, played[board.moveCounter - 1]);
                    } else if (action == 2 && board.moveCounter > 1) {
                        const Played before(board);
                        const int k = 1 + static_cast<int>(choose() % (board.moveCounter - 1));
                        for (int i = 0; i < k; ++i)
                            redo.TakeBack(g.game);
                        for (int i = 0; i < k; ++i)
                            redo.RedoMove(g.game);
                        redoneMoves += k;
                        EXPECT_EQ(Blocks(board), before.blocks) << "undo and redo " << k;
                        EXPECT_EQ(board.undoStack, before.undoStack);
                        EXPECT_EQ(board.undoTexts, before.undoTexts);
                        EXPECT_EQ(board.moveCounter, before.moveCounter);
                        ExpectSameHint(board, played[board.moveCounter - 1]);
                    } else {
                        const std::vector<Pair> pairs = PlayablePairs(board);
                        if (pairs.empty() || AllEmpty(board))
                            break;
                        const Pair move = pairs[choose() % pairs.size()];
                        Press(g.game, move.first, move.second);
                        redo.Forget();
                        if (AllEmpty(board))
                            break;
                        played.erase(played.begin() + (board.moveCounter - 1), played.end());
                        played.emplace_back(board);
                    }
                    if (HasFailure())
                        return;
                }
            }
        }
    }
    EXPECT_GT(redoneMoves, 0);  // the checks of redo have run
}

}  // namespace
