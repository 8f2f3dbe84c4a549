/*
 * Reads a block's group and a group's numbers from the board, and simplifies an expression from
 * those numbers alone. A caller goes from block index to GroupOfBlock, then GroupNumbers, then
 * RightAnswer.
 */
#include "core/algebra/expression_numbers.h"

#include <cstdlib>

ExpressionNumbers ShownNumbers(const ExpressionNumbers& e) {
    ExpressionNumbers shown = e;
    if (e.form == 0 || e.form == 2)
        shown.c = 0;
    if (e.form == 3)
        shown.b = 0;
    return shown;
}

AnswerValue RightAnswer(const ExpressionNumbers& e) {
    switch (e.form) {
        case 0:
            return {e.a + e.b, 0};
        case 1:
            return {e.a + e.b, e.c};
        case 2:
            return {e.a * e.b, 0};
        case 3:
            // C is already the quotient: with A 3 and C 4 the dividend is 12x, and 12x divided by
            // 3 is 4x.
            return {e.c, 0};
    }
    std::abort();  // a group's form is always 0..3
}

ExpressionNumbers GroupNumbers(const Board& board, int j) {
    return {board.groupForm[j], board.groupA[j], board.groupB[j], board.groupConstant[j]};
}

std::optional<BlockGroup> GroupOfBlock(const Board& board, Int16 k) {
    // This comes before the grid is read, since a BoundedGrid aborts on a bad index: 75 would ask
    // for column 5.
    if (k < 0 || k >= kBlockCount)
        return std::nullopt;
    const Int16 tag = board.tagGrid[ColumnOf(k)][RowOf(k)];
    // Tags 1..15 are expressions, -15..-1 answers; 0 is a board before its first deal.
    if (tag == 0 || std::abs(tag) > kMaxRows)
        return std::nullopt;
    return BlockGroup{std::abs(tag), tag > 0};
}
