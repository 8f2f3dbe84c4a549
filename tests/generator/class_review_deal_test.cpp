// One review board for a whole class: the seed and the kinds alone decide it, in another
// process as in this one and whatever the game drew before; the class's kinds fill at least
// half the groups with their errors' wrong answers planted; another seed deals another board.
#include "generator/deal/class_review_deal.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/algebra/error_answers.h"
#include "core/board/names.h"
#include "generator/deal/review_deal.h"
#include "generator/solver/solve_board.h"
#include "tests/support/fakes.h"

namespace {

const std::vector<DueKind> kClassKinds = {{ExpressionKind::DivideNeg, 0, PickError::Sign},
                                          {ExpressionKind::ConstNeg, 0, PickError::Constant},
                                          {ExpressionKind::Like, 0, std::nullopt}};

// Every block's tag and text, column by column: the whole board as a player sees it.
std::string Shown(const Board& board) {
    std::string shown;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < board.rows; ++r) {
            shown += std::to_string(board.tagGrid[c][r]) + ' ';
            for (char16_t ch : board.textGrid[c][r])
                shown += std::to_string(static_cast<int>(ch)) + ',';
            shown += '\n';
        }
    return shown;
}

// The game's own source is scripted empty: a class review board that drew from it would
// throw.
std::string Deal(std::uint64_t seed, Int16 level, const DealChoices& choices,
                 const std::vector<DueKind>& kinds = kClassKinds) {
    TestGame game;
    game.board.rows = RowsForLevel(level);
    DealClassReviewBoard(game.game, seed, kinds, choices);
    return Shown(game.board);
}

// The same deal in a process of its own, as another pupil's machine makes it.
std::string DealInAnotherProcess(std::uint64_t seed, Int16 level, const DealChoices& choices) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string shown = Deal(seed, level, choices);
        const bool all =
            write(pipeEnds[1], shown.data(), shown.size()) == static_cast<ssize_t>(shown.size());
        _exit(all ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? shown : "the child failed";
}

TEST(ClassReviewDeal, TheSeedAndTheKindsDealTheSameBoardInAnotherProcess) {
    for (Int16 level = 1; level <= 4; ++level)
        for (bool clearable : {false, true}) {
            SCOPED_TRACE(std::to_string(level) + (clearable ? " clearable" : ""));
            const DealChoices choices{level, static_cast<Int16>(level % 5), clearable};
            const std::uint64_t seed = 0x9e3779b97f4a7c15ULL + level;
            const std::string here = Deal(seed, level, choices);
            EXPECT_EQ(DealInAnotherProcess(seed, level, choices), here);
            EXPECT_EQ(Deal(seed, level, choices), here);
            EXPECT_NE(Deal(seed + 1, level, choices), here) << "another seed, another board";
        }
}

TEST(ClassReviewDeal, TheClassesKindsFillHalfTheGroupsWithTheirErrorsPlanted) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        TestGame game;
        game.board.rows = RowsForLevel(3);
        DealClassReviewBoard(game.game, seed, kClassKinds, {3, kMixedForm, false});
        const Board& b = game.board;
        int ofClass = 0;
        bool signPlanted = false;
        for (int g = 1; g <= b.rows; ++g) {
            const ExpressionNumbers e = GroupNumbers(b, g);
            const ExpressionKind kind = KindOf(e);
            ofClass += kind == ExpressionKind::DivideNeg || kind == ExpressionKind::ConstNeg ||
                               kind == ExpressionKind::Like
                           ? 1
                           : 0;
            if (kind != ExpressionKind::DivideNeg)
                continue;
            const std::vector<AnswerValue> wrong = WrongAnswers(PickError::Sign, e);
            for (int h = 1; h <= b.rows; ++h)
                signPlanted =
                    signPlanted || (h != g && std::count(wrong.begin(), wrong.end(),
                                                         RightAnswer(GroupNumbers(b, h))) > 0);
        }
        EXPECT_GE(ofClass, DueGroupCount(b.rows));
        EXPECT_TRUE(signPlanted) << "the sign error's wrong answer stands on the board";
    }
}

TEST(ClassReviewDeal, WithClearableBoardsOnlyTheSolverProvesIt) {
    TestGame game;
    game.board.rows = RowsForLevel(4);
    DealClassReviewBoard(game.game, 77, kClassKinds, {4, 0, true});
    EXPECT_EQ(SolveBoard(game.board.tagGrid, game.board.rows).answer, Solvability::kClearable);
}

}  // namespace
