#include "play/session/picked_block.h"

QString ShownText(const std::u16string& text) {
    return QString::fromStdU16String(text).trimmed();
}

PickedBlock DescribeBlock(const Board& board, Int16 k) {
    PickedBlock block;
    const int c = ColumnOf(k);
    const int r = RowOf(k);
    const Int16 tag = board.tagGrid[c][r];
    block.text = ShownText(board.textGrid[c][r]);
    block.expression = tag > 0 && tag != EMPTY;
    if (!block.expression)
        return block;
    for (int col = 0; col <= 3; ++col) {
        for (int row = 0; row < board.rows; ++row) {
            if (board.tagGrid[col][row] == -tag) {
                block.answer = ShownText(board.textGrid[col][row]);
                return block;
            }
        }
    }
    return block;
}
