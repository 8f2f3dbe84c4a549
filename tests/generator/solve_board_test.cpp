// The solver against boards whose answer is known by hand, and against dealt boards: every
// order of moves it returns is pressed through the rules and must clear the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/names.h"
#include "generator/deal/deal_board.h"
#include "generator/solver/solve_board.h"
#include "tests/support/clearing_moves.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

namespace {

using Columns = std::vector<std::vector<Int16>>;

Board HandMade(Int16 rows, const Columns& columns) {
    Board board;
    SetUpBoard(board, rows, columns);
    return board;
}

// Presses the moves on a copy of the board, as a player would; empty when they clear it,
// else what went wrong.
std::string ReplayFault(const Board& board, const ClearingOrder& moves) {
    TestGame g;
    g.board = board;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Int16 before = g.board.moveCounter;
        Press(g.game, moves[i].first, moves[i].second);
        const bool last = i + 1 == moves.size();
        if (!last && g.board.moveCounter != before + 1)
            return "move " + std::to_string(i) + " was not taken";
    }
    if (!clearing::Cleared(g.board))
        return "blocks are left after " + std::to_string(moves.size()) + " moves";
    return "";
}

TEST(SolveBoard, HandMadeBoardsGetTheirKnownAnswers) {
    struct Case {
        const char* name;
        Int16 rows;
        Columns columns;
        Solvability answer;
    };
    const Case cases[] = {
        // Two moves are open, but only the diagonal 2 / -2 leads on: taking 1 / -1 first
        // drops 2 out of reach of -2 and leaves no move.
        {"one first move of two clears",
         3,
         {{4, -3, -2}, {1, 2, -1}, {3, -4}},
         Solvability::kClearable},
        // Two moves are open, and each leaves more to take, yet every order gets stuck.
        {"stuck in every order though pairs remain",
         4,
         {{4, 1, 3, 2}, {-2, -3, 5, -5}, {-1, -4}},
         Solvability::kNotClearable},
        // Only 1 / -1 can be taken; it empties column 1, and only the close-up of column 2
        // brings 5 and -3 next to their partners.
        {"the close-up makes it clearable",
         2,
         {{3, -5}, {1, -1}, {5, -3}},
         Solvability::kClearable},
        {"no move at all", 2, {{1, 2}, {3, 4}, {-2, -1}, {-4, -3}}, Solvability::kNotClearable},
        {"a block without a partner", 2, {{1, -1}, {7}}, Solvability::kNotClearable},
        {"nothing left", 3, {}, Solvability::kClearable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = HandMade(c.rows, c.columns);
        const SolveResult result = SolveBoard(board.tagGrid, board.rows);
        EXPECT_EQ(result.answer, c.answer);
        if (c.answer == Solvability::kClearable)
            EXPECT_EQ(ReplayFault(board, result.moves), "");
        else
            EXPECT_TRUE(result.moves.empty());
        // The exhaustive search through the rules themselves agrees.
        EXPECT_EQ(ClearingMoves(board).has_value(), c.answer == Solvability::kClearable);
    }
}

TEST(SolveBoard, TheCloseUpMoveComesFirst) {
    const Board board = HandMade(2, {{3, -5}, {1, -1}, {5, -3}});
    const SolveResult result = SolveBoard(board.tagGrid, board.rows);
    ASSERT_EQ(result.moves.size(), 3u);
    const std::pair<Int16, Int16> first = result.moves[0];
    EXPECT_EQ(std::min(first.first, first.second), BlockIndex(1, 0));
    EXPECT_EQ(std::max(first.first, first.second), BlockIndex(1, 1));
}

TEST(SolveBoard, ASpentBudgetLeavesTheAnswerUnknown) {
    TestGameWith<StdRandomSource> g(1);
    g.choices.level = 4;
    g.board.rows = 15;
    DealBoard(g.game, g.choices.form);
    const SolveResult full = SolveBoard(g.board.tagGrid, g.board.rows);
    ASSERT_EQ(full.answer, Solvability::kClearable);
    const SolveResult cut = SolveBoard(g.board.tagGrid, g.board.rows, full.positions - 1);
    EXPECT_EQ(cut.answer, Solvability::kUnknown);
    EXPECT_LE(cut.positions, full.positions - 1);
    EXPECT_TRUE(cut.moves.empty());
    EXPECT_EQ(SolveBoard(g.board.tagGrid, g.board.rows, full.positions).answer,
              Solvability::kClearable);
}

struct DealtCase {
    Int16 level;
    Int16 form;
    int deals;
};

std::ostream& operator<<(std::ostream& out, const DealtCase& c) {
    return out << "level " << c.level << " form " << c.form;
}

class SolveDealtBoards : public ::testing::TestWithParam<DealtCase> {};

// Every proof replays to an empty board; at the small levels the exhaustive search through
// the rules confirms each answer that it can settle.
TEST_P(SolveDealtBoards, EveryProofClearsTheBoardThroughTheRules) {
    const DealtCase c = GetParam();
    TestGameWith<StdRandomSource> g(4242 + static_cast<std::uint64_t>(c.level));
    Board& board = g.board;
    g.choices.level = c.level;
    g.choices.form = c.form;
    board.rows = RowsForLevel(c.level);
    int clearable = 0;
    for (int n = 0; n < c.deals; ++n) {
        DealBoard(g.game, g.choices.form);
        const Board dealt = board;
        const SolveResult result = SolveBoard(board.tagGrid, board.rows);
        ASSERT_EQ(board.tagGrid, dealt.tagGrid) << "the solver changed the board";
        if (result.answer == Solvability::kClearable) {
            ++clearable;
            ASSERT_EQ(result.moves.size(), static_cast<std::size_t>(2 * board.rows));
            ASSERT_EQ(ReplayFault(board, result.moves), "") << "deal " << n;
        }
        if (c.level <= 2 && result.answer == Solvability::kNotClearable) {
            EXPECT_FALSE(ClearingMoves(board).has_value()) << "deal " << n;
        }
    }
    // Nearly every dealt board can be cleared; a solver that gives up early fails here.
    EXPECT_GE(clearable, c.deals * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, SolveDealtBoards,
                         ::testing::Values(DealtCase{1, 0, 300}, DealtCase{2, 0, 300},
                                           DealtCase{3, 4, 200}, DealtCase{4, 1, 60}));

}  // namespace
