#include "generator/deal/deal_board.h"

#include "core/board/deal_choices.h"
#include "core/board/names.h"
#include "generator/deal/deal_steps.h"
#include "generator/deal/group_rules.h"

namespace {

// The three numbers of one pair group.
struct GroupNumbers {
    Int16 a = 0;
    Int16 b = 0;
    Int16 c = 0;
};

bool IsMixed(Int16 form) {
    return form == kMixedForm;
}

// The range follows the board's form: mixed mode draws every group from the wide range.
NumberRange RangeFor(Int16 form) {
    return IsMixed(form) ? kMixedRange : kOneFormRange;
}

// The pick counter serves as the retry flag, so a finished deal leaves no pick pending.
void CheckUniqueness(Board& board, const Candidate& candidate, const GroupArray& loneTerms,
                     bool mixed) {
    board.pickCount = RefusedByEarlier(board, candidate, loneTerms, mixed) ? 1 : 0;
}

// A refused candidate is drawn again with the same groupForm. Entry j of loneTerms gets the
// accepted group's "kx" answer, for the groups after it.
GroupNumbers DrawAcceptedNumbers(GameContext& game, Int16 form, int j, Int16 groupForm,
                                 GroupArray& loneTerms) {
    const NumberRange range = RangeFor(form);
    const bool mixed = IsMixed(form);
    GroupNumbers g;
    Candidate candidate{j, groupForm, 0};
    do {
        g.a = DrawNumber(game.random, range);
        g.b = DrawNumber(game.random, range);
        g.c = DrawNumber(game.random, range);
        StoreCandidate(game.board, j, g.a, g.b, g.c);
        candidate.loneTerm = LoneTermAnswer(groupForm, g.a, g.b, g.c);
        CheckUniqueness(game.board, candidate, loneTerms, mixed);
    } while (game.board.pickCount != 0);
    loneTerms[j] = candidate.loneTerm;
    return g;
}

// The expression text is made after the cell is drawn, since forms 1 and 2 draw inside it.
void PlaceBlock(GameContext& game, int j, Int16 rows, Int16 groupForm, const GroupNumbers& g,
                bool answer) {
    const Cell cell = DrawFreeCell(game, rows);
    WriteBlock(game, cell, j, groupForm, g.a, g.b, g.c, answer);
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
bool DealGroups(GameContext& game, Int16 form) {
    const Int16 rows = game.board.rows;
    const bool mixed = IsMixed(form);
    Int16 groupForm = form;
    GroupArray loneTerms;
    for (int j = 1; j <= rows; ++j) {
        if (mixed) {
            groupForm = static_cast<Int16>(Floor(game.random.NextDraw(), 4));
            if (NoConstantLeft(game.board, j))
                return false;
        }
        const GroupNumbers g = DrawAcceptedNumbers(game, form, j, groupForm, loneTerms);
        PlaceGroup(game, j, rows, groupForm, g);
    }
    return true;
}

}  // namespace

void DealBoard(GameContext& game, Int16 form) {
    StartDeal(game);
    do {
        EmptyTagGrid(game.board);
        game.window.SetFormButtonCaption(FormName(form));
    } while (!DealGroups(game, form));
    FinishDeal(game);
}
