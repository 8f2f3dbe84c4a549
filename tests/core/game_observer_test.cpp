// What the rules tell an observer, and when: every withdrawn pick with its reason, every
// move before the repaint, undo and restart; the end of a game is the session's to tell.
#include "core/board/game_observer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/check_board.h"
#include "core/rules/undo_restart.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Writes its reports into the window's call list, so that their place among the window
// operations shows.
class ReportingObserver : public GameObserver {
  public:
    explicit ReportingObserver(RecordingWindow& window) : window_(window) {}

    void PickWithdrawn(const Board& board, Int16 first, Int16 second, PickRefusal reason) override {
        // The board is reported as it stood at the press: both blocks still there.
        const bool both = board.tagGrid[ColumnOf(first)][RowOf(first)] != EMPTY &&
                          board.tagGrid[ColumnOf(second)][RowOf(second)] != EMPTY;
        Note("Withdrawn " + std::to_string(first) + " " + std::to_string(second) +
             (reason == PickRefusal::Tags ? " tags" : " position") + (both ? "" : " gone"));
    }
    void MoveTaken(const Board& board) override {
        Note("Move " + std::to_string(board.moveCounter));
    }
    void MoveUndone(const Board& board) override {
        Note("Undone " + std::to_string(board.moveCounter));
    }
    void BoardRestarted(const Board&) override { Note("Restarted"); }
    void GameEnded(const Board&, GameEnd end) override {
        Note(end == GameEnd::Cleared ? "Ended cleared" : "Ended stuck");
    }

    std::vector<std::string> notes;

  private:
    void Note(const std::string& n) {
        notes.push_back(n);
        window_.calls.push_back("@" + n);
    }
    RecordingWindow& window_;
};

struct ObservedGame : TestGame {
    ReportingObserver observer{window};
    ObservedGame() { game.observer = &observer; }
};

// Groups 1 and 2: 1 / -1 in one column, 2 / -2 on the bottom row; column 3 holds group 3,
// whose partners stand two columns away from nothing.
const std::vector<std::vector<Int16>> kBoard = {{1, -1, 2}, {3, 4}, {-2, -3}, {-4}};

TEST(GameObserver, WithdrawnPicksTellTheirReason) {
    struct Case {
        const char* what;
        int first, second;
        std::vector<std::string> notes;
    } cases[] = {
        {"no partners, one column", BlockIndex(0, 0), BlockIndex(0, 2), {"Withdrawn 0 2 tags"}},
        {"neither partners nor in line",
         BlockIndex(0, 2),
         BlockIndex(3, 0),
         {"Withdrawn 2 45 tags"}},
        {"partners out of line", BlockIndex(0, 2), BlockIndex(2, 0), {"Withdrawn 2 30 position"}},
        {"partners out of line, answer first",
         BlockIndex(3, 0),
         BlockIndex(1, 1),
         {"Withdrawn 45 16 position"}},
        {"the same block twice is no mistake", BlockIndex(0, 1), BlockIndex(0, 1), {}},
        {"a move", BlockIndex(0, 1), BlockIndex(0, 0), {"Move 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObservedGame t;
        SetUpBoard(t.board, 7, kBoard);
        Press(t.game, c.first, c.second);
        EXPECT_THAT(t.observer.notes, ElementsAreArray(c.notes));
    }
}

TEST(GameObserver, AMoveIsToldBeforeTheRepaintAndTheBoardCheck) {
    ObservedGame t;
    SetUpBoard(t.board, 7, kBoard);
    Press(t.game, BlockIndex(0, 0), BlockIndex(0, 1));
    EXPECT_THAT(t.window.CallsWithRepaintsFolded(),
                ElementsAre("Italic 0 on", "Underline 0 off", "Italic 0 off", "@Move 2",
                            "ShowBoard", "Focus"));
}

TEST(GameObserver, UndoAndRestartAreToldOnlyWhenTheyChangeTheBoard) {
    ObservedGame t;
    SetUpBoard(t.board, 7, kBoard);
    UndoMove(t.game);
    Press(t.game, BlockIndex(0, 0), BlockIndex(0, 1));
    UndoMove(t.game);
    Press(t.game, BlockIndex(0, 0), BlockIndex(0, 1));
    RestartBoard(t.game);
    EXPECT_THAT(t.observer.notes, ElementsAre("Move 2", "Undone 1", "Move 2", "Restarted"));

    ObservedGame before;  // before the first deal there is nothing to restart
    RestartBoard(before.game);
    EXPECT_THAT(before.observer.notes, ElementsAre());
}

// Whoever runs the game tells the end once it has been announced; the rules only return it.
TEST(GameObserver, TheRulesReturnTheEndOfAGameWithoutTellingIt) {
    struct Case {
        const char* what;
        std::vector<std::vector<Int16>> columns;
        GameEnd end;
    } cases[] = {
        {"stuck", {{5, 1, -3}, {-5, 2, -4}, {3, -1}, {4, -2}}, GameEnd::Stuck},
        {"cleared", {{5}, {-5}}, GameEnd::Cleared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObservedGame t;
        SetUpBoard(t.board, 7, c.columns);
        EXPECT_EQ(Press(t.game, BlockIndex(0, 0), BlockIndex(1, 0)), c.end);
        EXPECT_THAT(t.observer.notes, ElementsAre("Move 2"));
    }
}

}  // namespace
