// The numbers behind a pair group's expression and the value of an answer, as the deal
// drew them: what the kinds of expression and the errors of a pick are worked out from.
#pragma once

#include <optional>

#include "core/board/board.h"
#include "core/board/types.h"

// An expression of form 0 (A x plus B x), 1 (A x plus B x plus C), 2 (A x times B) or 3
// ((C × A) x divided by A). A number its form does not show plays no part in what it means.
struct ExpressionNumbers {
    Int16 form = 0;
    Int16 a = 0;
    Int16 b = 0;
    Int16 c = 0;

    bool operator==(const ExpressionNumbers& o) const {
        return form == o.form && a == o.a && b == o.b && c == o.c;
    }
    bool operator!=(const ExpressionNumbers& o) const { return !(*this == o); }
};

// An answer k x + c.
struct AnswerValue {
    int k = 0;
    int c = 0;

    bool operator==(const AnswerValue& o) const { return k == o.k && c == o.c; }
    bool operator!=(const AnswerValue& o) const { return !(*this == o); }
};

// The same expression with 0 for every number its form does not show, as its text tells it.
ExpressionNumbers ShownNumbers(const ExpressionNumbers& e);

// The value the expression simplifies to: (A + B) x, (A + B) x + C, A B x or C x.
AnswerValue RightAnswer(const ExpressionNumbers& e);

// What the deal drew for pair group j (1..15).
ExpressionNumbers GroupNumbers(const Board& board, int j);

// What block k of the board stands for: the group of an expression or of an answer, or
// nothing for an empty cell or a board not yet dealt.
struct BlockGroup {
    int group = 0;
    bool expression = false;
};
std::optional<BlockGroup> GroupOfBlock(const Board& board, Int16 k);
