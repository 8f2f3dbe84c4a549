/*
 * Sorts expressions into eight kinds by form and sign, and turns kinds into stored codes and back.
 * A pick, given as two blocks or as two texts, is first brought to an expression's numbers and
 * then handed to KindOf, so both ways judge by the same rule. kCodes has to keep the enum's order,
 * because enum values are computed from the form and used as indices into it.
 */
#include "core/algebra/expression_kind.h"

#include <cstdlib>

#include "core/algebra/block_text_reading.h"

namespace {

bool ShowsNegativeNumber(const ExpressionNumbers& e) {
    switch (e.form) {
        case 0:
        case 2:
            return e.a < 0 || e.b < 0;
        case 1:
            return e.a < 0 || e.b < 0 || e.c < 0;
        case 3:
            // The dividend counts as it is shown, multiplied out: C -4 and A 3 show -12, while C
            // -4 and A -3 show 12 and are negative only through the divisor.
            return e.c * e.a < 0 || e.a < 0;
    }
    std::abort();  // a group's form is always 0..3
}

constexpr std::array<std::string_view, 8> kCodes = {"like",  "like-neg",  "const",  "const-neg",
                                                    "times", "times-neg", "divide", "divide-neg"};

}  // namespace

ExpressionKind KindOf(const ExpressionNumbers& e) {
    const bool negative = ShowsNegativeNumber(e);
    // Form 2 with a negative number gives 2 * 2 + 1 = 5, TimesNeg; FormOf gets back to 2 by
    // halving 5 without remainder.
    return static_cast<ExpressionKind>(2 * e.form + (negative ? 1 : 0));
}

Int16 FormOf(ExpressionKind kind) {
    return static_cast<Int16>(static_cast<int>(kind) / 2);
}

std::string KindCode(ExpressionKind kind) {
    return std::string(kCodes[static_cast<std::size_t>(kind)]);
}

std::optional<ExpressionKind> KindFromCode(std::string_view code) {
    for (ExpressionKind kind : kExpressionKinds)
        if (kCodes[static_cast<std::size_t>(kind)] == code)
            return kind;
    return std::nullopt;
}

std::optional<ExpressionKind> KindOfPick(const Board& board, Int16 firstIndex, Int16 secondIndex) {
    for (Int16 k : {firstIndex, secondIndex}) {
        const std::optional<BlockGroup> block = GroupOfBlock(board, k);
        if (block && block->expression)
            return KindOf(GroupNumbers(board, block->group));
    }
    return std::nullopt;
}

std::optional<ExpressionKind> KindOfPickTexts(std::u16string_view first,
                                              std::u16string_view second) {
    for (std::u16string_view text : {first, second})
        if (const std::optional<ExpressionNumbers> e = ReadExpressionText(text))
            return KindOf(*e);
    return std::nullopt;
}
