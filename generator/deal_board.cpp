#include "generator/deal_board.h"

#include <bitset>

#include "core/marks.h"
#include "core/names.h"
#include "core/number_text.h"
#include "generator/block_texts.h"

namespace {

constexpr Int16 kTimerRunning = 200;

// The three numbers of one pair group.
struct GroupNumbers {
    Int16 a = 0;
    Int16 b = 0;
    Int16 c = 0;
};

// Numbers run from -m to -1 and 1 to m, drawn as floor(r * 2m) - m with 0 pushed up.
struct NumberRange {
    int n;
    int m;
};

bool IsMixed(const Module1& module1) {
    return module1.expressionForm == kMixedForm;
}

// The range follows the program-wide form: mixed mode draws every group from the wide range.
NumberRange RangeFor(const Module1& module1) {
    return IsMixed(module1) ? NumberRange{30, 15} : NumberRange{18, 9};
}

// floor(r * n); a draw is never negative, so truncation gives the floor.
int Floor(double r, int n) {
    return static_cast<int>(r * n);
}

Int16 DrawNumber(RandomSource& random, NumberRange range) {
    int v = Floor(random.NextDraw(), range.n) - range.m;
    return static_cast<Int16>(v >= 0 ? v + 1 : v);
}

void ResetCounters(GameContext& game) {
    game.board.moveCounter = 1;
    game.module1.searchUsed = 0;
    game.board.undoStack.FillAll(0);
}

// Takes in the sentinel column 4 and the rows above those in play; row -1 keeps its 0.
void EmptyTagGrid(Board& board) {
    for (int column = 0; column <= 4; ++column)
        for (int row = 0; row <= 15; ++row)
            board.tagGrid[column][row] = EMPTY;
}

// In mixed mode a group's constant must differ from every earlier C, A + B and A x B.
// Once those cover the whole wide range, no candidate of group j can pass.
bool NoConstantLeft(const Board& board, int j) {
    constexpr int m = 15;
    std::bitset<2 * m + 1> excluded;
    auto exclude = [&](int v) {
        if (v != 0 && v >= -m && v <= m)
            excluded.set(static_cast<std::size_t>(v + m));
    };
    for (int i = 1; i < j; ++i) {
        exclude(board.groupConstant[i]);
        exclude(board.groupSum[i]);
        exclude(board.groupProduct[i]);
    }
    return excluded.count() == 2 * m;
}

// The k of an answer that reads "kx" alone (a form-0 sum, a form-2 product, a form-3
// constant), 0 for one that carries a constant (form 1) or reads 0 (a form-0 sum of 0):
// no other group's answer can read as either of those.
Int16 LoneTermAnswer(Int16 groupForm, const GroupNumbers& g) {
    switch (groupForm) {
        case 0:
            return static_cast<Int16>(g.a + g.b);
        case 2:
            return static_cast<Int16>(g.a * g.b);
        case 3:
            return g.c;
    }
    return 0;
}

// The candidate in entry j with the "kx" answer it would show.
struct Candidate {
    int j;
    Int16 groupForm;
    Int16 loneTerm;
};

// The candidate is refused beside the accepted group in entry i when, in forms 0 and 1, both
// have the same sum A + B; in form 2, the same product A x B; in every form, the same
// constant C; and in mixed mode also when the candidate's C is group i's sum or product.
// Those never compare a form-0 sum with a form-2 product or a form-3 constant, so in mixed
// mode the candidate is also refused when it would show group i's answer: a press of its
// expression with group i's answer block would be refused as a mistake.
bool RefusedBy(const Board& board, int i, const Candidate& candidate, const GroupArray& loneTerms,
               bool mixed) {
    const int j = candidate.j;
    const Int16 groupForm = candidate.groupForm;
    Int16 sum = board.groupSum[j];
    Int16 constant = board.groupConstant[j];
    bool sameSum = (groupForm == 0 || groupForm == 1) && sum == board.groupSum[i];
    bool sameProduct = groupForm == 2 && board.groupProduct[j] == board.groupProduct[i];
    bool sameConstant = constant == board.groupConstant[i];
    bool constantTaken =
        mixed && (constant == board.groupSum[i] || constant == board.groupProduct[i]);
    bool answerTaken = mixed && candidate.loneTerm != 0 && candidate.loneTerm == loneTerms[i];
    return sameSum || sameProduct || sameConstant || constantTaken || answerTaken;
}

// The pick counter serves as the retry flag, so a finished deal leaves no pick pending.
void CheckUniqueness(Board& board, const Candidate& candidate, const GroupArray& loneTerms,
                     bool mixed) {
    board.pickCount = 0;
    for (int i = 1; i < candidate.j; ++i)
        if (RefusedBy(board, i, candidate, loneTerms, mixed))
            board.pickCount = 1;
}

void StoreCandidate(Board& board, int j, const GroupNumbers& g) {
    board.groupSum[j] = static_cast<Int16>(g.a + g.b);
    board.groupProduct[j] = static_cast<Int16>(g.a * g.b);
    board.groupConstant[j] = g.c;
    board.groupA[j] = g.a;
    board.groupB[j] = g.b;
}

// A refused candidate is drawn again with the same groupForm. Entry j of loneTerms gets the
// accepted group's "kx" answer, for the groups after it.
GroupNumbers DrawAcceptedNumbers(GameContext& game, int j, Int16 groupForm, GroupArray& loneTerms) {
    const NumberRange range = RangeFor(game.module1);
    const bool mixed = IsMixed(game.module1);
    GroupNumbers g;
    Candidate candidate{j, groupForm, 0};
    do {
        g.a = DrawNumber(game.random, range);
        g.b = DrawNumber(game.random, range);
        g.c = DrawNumber(game.random, range);
        StoreCandidate(game.board, j, g);
        candidate.loneTerm = LoneTermAnswer(groupForm, g);
        CheckUniqueness(game.board, candidate, loneTerms, mixed);
    } while (game.board.pickCount != 0);
    loneTerms[j] = candidate.loneTerm;
    return g;
}

struct Cell {
    int column;
    int row;
};

Cell DrawFreeCell(GameContext& game, Int16 rows) {
    Cell cell{};
    do {
        cell.column = Floor(game.random.NextDraw(), 4);
        cell.row = Floor(game.random.NextDraw(), rows);
    } while (game.board.tagGrid[cell.column][cell.row] != EMPTY);
    return cell;
}

// Expression blocks carry +j and plain type, answer blocks -j and bold. The expression
// text is made after the cell is drawn, since forms 1 and 2 draw inside it.
void PlaceBlock(GameContext& game, int j, Int16 rows, Int16 groupForm, const GroupNumbers& g,
                bool answer) {
    Board& board = game.board;
    const Cell cell = DrawFreeCell(game, rows);
    const Int16 tag = static_cast<Int16>(answer ? -j : j);
    board.tagGrid[cell.column][cell.row] = tag;
    board.dealtTags[cell.column][cell.row] = tag;
    std::u16string& text = board.textGrid[cell.column][cell.row];
    text = answer ? MakeAnswerText(groupForm, g.a, g.b, g.c)
                  : MakeExpressionText(groupForm, g.a, g.b, g.c, game.random);
    NormalizeTerms(text, groupForm);
    board.dealtTexts[cell.column][cell.row] = text;
    const Int16 k = BlockIndex(cell.column, cell.row);
    game.window.SetBlockBold(k, answer);
    game.window.SetBlockCaption(k, text);
}

void PlaceGroup(GameContext& game, int j, Int16 rows, Int16 groupForm, const GroupNumbers& g) {
    game.board.groupForm[j] = groupForm;
    for (int k = 1; k <= 2; ++k) {
        PlaceBlock(game, j, rows, groupForm, g, false);
        PlaceBlock(game, j, rows, groupForm, g, true);
    }
}

// Deals every group onto the emptied grid. Returns false when a mixed-mode group is left
// without any admissible constant; the caller then deals the board again.
bool DealGroups(GameContext& game) {
    const Int16 rows = game.board.rows;
    const bool mixed = IsMixed(game.module1);
    Int16 groupForm = game.module1.expressionForm;
    GroupArray loneTerms;
    for (int j = 1; j <= rows; ++j) {
        if (mixed) {
            groupForm = static_cast<Int16>(Floor(game.random.NextDraw(), 4));
            if (NoConstantLeft(game.board, j))
                return false;
        }
        const GroupNumbers g = DrawAcceptedNumbers(game, j, groupForm, loneTerms);
        PlaceGroup(game, j, rows, groupForm, g);
    }
    return true;
}

void ShowDealtBlocks(GameContext& game) {
    for (int column = 0; column <= 3; ++column)
        for (int row = 0; row <= 14; ++row)
            game.window.SetBlockVisible(BlockIndex(column, row),
                                        game.board.tagGrid[column][row] != EMPTY);
}

}  // namespace

void DealBoard(GameContext& game) {
    game.window.SetTimerInterval(kTimerRunning);
    ResetCounters(game);
    do {
        EmptyTagGrid(game.board);
        game.window.SetFormButtonCaption(FormName(game.module1.expressionForm));
    } while (!DealGroups(game));
    // The old board's pick and hint marks would otherwise stand on the new blocks.
    ClearHintMarks(game);
    WithdrawPick(game);
    ShowDealtBlocks(game);
    game.board.startSeconds = RoundHalfEven(game.clock.SecondsSinceMidnight());
}
