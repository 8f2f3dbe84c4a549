// What a pressed block stands for: its text as shown, and for an expression the answer it
// simplifies to, read from a partner still on the board.
#pragma once

#include <QString>

#include "core/board/board.h"

struct PickedBlock {
    QString text;
    QString answer;  // empty for an answer block
    bool expression = false;
};

// A block's text as shown, without the blank that leads a number: that is layout.
QString ShownText(const std::u16string& text);

// Block k of the board, its texts as ShownText gives them. An expression on the board
// always has a partner in play, since blocks go in pairs.
PickedBlock DescribeBlock(const Board& board, Int16 k);

// An expression that answer block k is the answer of, the first on the board column by
// column, as ShownText gives it; empty for an expression block or when none is in play.
QString ExpressionOfAnswer(const Board& board, Int16 k);
