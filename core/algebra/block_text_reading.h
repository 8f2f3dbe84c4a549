// Block texts read back into numbers, for texts kept without their numbers (an older
// learning record): every shape the deal writes, tidied or with its padding trimmed.
#pragma once

#include <optional>
#include <string_view>

#include "core/algebra/expression_numbers.h"

// "-4x", " 5x+7", "10x-3", " 0", "-x+1", " 7" as k x + c; nothing for any other text,
// an expression's among them.
std::optional<AnswerValue> ReadAnswerText(std::u16string_view text);

// An expression's form and the numbers its text shows, as ShownNumbers gives them: A and
// B of a sum or a product in the order written, C of form 1 wherever it stands, and A and
// C of a quotient from its divisor and dividend. Nothing for any other text, an answer's
// among them, or a quotient that does not come out whole.
std::optional<ExpressionNumbers> ReadExpressionText(std::u16string_view text);
