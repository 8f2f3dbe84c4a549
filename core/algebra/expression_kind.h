// The kind of an expression: its form, and whether any number it shows is negative. The
// record counts and the review board deals by kind; codes are what stored files keep.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/algebra/expression_numbers.h"

// In pairs per form, the plain kind first: forms 0 (A x plus B x), 1 (A x plus B x plus
// C), 2 (A x times B) and 3 ((C × A) x divided by A).
enum class ExpressionKind { Like, LikeNeg, Const, ConstNeg, Times, TimesNeg, Divide, DivideNeg };

constexpr std::array<ExpressionKind, 8> kExpressionKinds = {
    ExpressionKind::Like,     ExpressionKind::LikeNeg,  ExpressionKind::Const,
    ExpressionKind::ConstNeg, ExpressionKind::Times,    ExpressionKind::TimesNeg,
    ExpressionKind::Divide,   ExpressionKind::DivideNeg};

// Worked out from the numbers alone, never from a text: a quotient is negative when its
// dividend C × A or its divisor A is.
ExpressionKind KindOf(const ExpressionNumbers& e);
// The form 0..3 of the kind's expressions.
Int16 FormOf(ExpressionKind kind);

// "like", "like-neg", "const", "const-neg", "times", "times-neg", "divide", "divide-neg".
std::string KindCode(ExpressionKind kind);
// The kind of a code as KindCode writes it; nothing for any other text.
std::optional<ExpressionKind> KindFromCode(std::string_view code);

// The kind of the expression pressed in a pick of blocks firstIndex and secondIndex, the
// first one when both are expressions; nothing when neither is.
std::optional<ExpressionKind> KindOfPick(const Board& board, Int16 firstIndex, Int16 secondIndex);
// The same for a pick kept as its two texts, when either can be read as an expression.
std::optional<ExpressionKind> KindOfPickTexts(std::u16string_view first,
                                              std::u16string_view second);
