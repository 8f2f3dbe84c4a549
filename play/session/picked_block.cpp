#include "play/session/picked_block.h"

QString ShownText(const std::u16string& text) {
    return QString::fromStdU16String(text).trimmed();
}

namespace {

Int16 TagOf(const Board& board, Int16 k) {
    return board.tagGrid[ColumnOf(k)][RowOf(k)];
}

// The first block in play tagged `tag`, column by column from the bottom, as shown.
QString FirstTagged(const Board& board, Int16 tag) {
    for (int col = 0; col <= 3; ++col)
        for (int row = 0; row < board.rows; ++row)
            if (board.tagGrid[col][row] == tag)
                return ShownText(board.textGrid[col][row]);
    return QString();
}

}  // namespace

PickedBlock DescribeBlock(const Board& board, Int16 k) {
    PickedBlock block;
    const Int16 tag = TagOf(board, k);
    block.text = ShownText(board.textGrid[ColumnOf(k)][RowOf(k)]);
    block.expression = tag > 0 && tag != EMPTY;
    if (block.expression)
        block.answer = FirstTagged(board, static_cast<Int16>(-tag));
    return block;
}

QString ExpressionOfAnswer(const Board& board, Int16 k) {
    const Int16 tag = TagOf(board, k);
    if (tag >= 0)  // an expression, or no block (EMPTY)
        return QString();
    return FirstTagged(board, static_cast<Int16>(-tag));
}
