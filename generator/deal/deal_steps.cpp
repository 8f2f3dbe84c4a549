/*
 * Supplies the steps a deal runs in order: StartDeal, EmptyTagGrid, a cell draw and WriteBlock for
 * each block, then FinishDeal. The tag grid links them: EMPTY marks a cell as free to draw, and
 * the tag WriteBlock stores there takes it. FinishDeal comes last because it reads the filled
 * grid.
 */
#include "generator/deal/deal_steps.h"

#include "core/algebra/number_text.h"
#include "core/rules/check_board.h"
#include "core/rules/marks.h"
#include "generator/deal/block_texts.h"
#include "generator/deal/group_rules.h"

namespace {

constexpr Int16 kTimerRunning = 200;

void ShowDealtBlocks(GameContext& game) {
    // Rows past those in play are visited too, so blocks left visible by a taller earlier board
    // get hidden.
    for (int column = 0; column <= 3; ++column)
        for (int row = 0; row <= 14; ++row)
            game.window.SetBlockVisible(BlockIndex(column, row),
                                        game.board.tagGrid[column][row] != EMPTY);
}

}  // namespace

void StartDeal(GameContext& game) {
    game.window.SetTimerInterval(kTimerRunning);
    game.board.moveCounter = 1;
    game.board.undoStack.FillAll(0);
}

void EmptyTagGrid(Board& board) {
    for (int column = 0; column <= 4; ++column)
        for (int row = 0; row <= 15; ++row)
            board.tagGrid[column][row] = EMPTY;
}

// At least one of the 4 * rows cells must be EMPTY, or the loop never ends.
Cell DrawFreeCell(GameContext& game, Int16 rows) {
    Cell cell{};
    do {
        cell.column = Floor(game.random.NextDraw(), 4);
        cell.row = Floor(game.random.NextDraw(), rows);
    } while (game.board.tagGrid[cell.column][cell.row] != EMPTY);
    return cell;
}

Cell DrawFreeCellIn(GameContext& game, int column, Int16 rows) {
    Cell cell{column, 0};
    do
        cell.row = Floor(game.random.NextDraw(), rows);
    while (game.board.tagGrid[cell.column][cell.row] != EMPTY);
    return cell;
}

void WriteBlock(GameContext& game, Cell cell, int j, Int16 groupForm, Int16 a, Int16 b, Int16 c,
                bool answer) {
    Board& board = game.board;
    const Int16 tag = static_cast<Int16>(answer ? -j : j);
    board.tagGrid[cell.column][cell.row] = tag;
    board.dealtTags[cell.column][cell.row] = tag;
    std::u16string& text = board.textGrid[cell.column][cell.row];
    // Expression text can use up a draw, so changing the order in which blocks are written changes
    // the board a given seed yields.
    text = answer ? MakeAnswerText(groupForm, a, b, c)
                  : MakeExpressionText(groupForm, a, b, c, game.random);
    // Normalized before it is copied, so the dealt copy and the caption match the grid.
    NormalizeTerms(text, groupForm);
    board.dealtTexts[cell.column][cell.row] = text;
    const Int16 k = BlockIndex(cell.column, cell.row);
    game.window.SetBlockBold(k, answer);
    game.window.SetBlockCaption(k, text);
}

void FinishDeal(GameContext& game) {
    ClearHintMarks(game);
    WithdrawPick(game);
    // サーチ is offered from the deal on: a pupil who sees no first pair can ask for one.
    FindHintPair(game.board);
    ShowDealtBlocks(game);
    game.board.startSeconds = RoundHalfEven(game.clock.SecondsSinceMidnight());
}
