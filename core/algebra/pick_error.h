// The algebra error behind a withdrawn pick, named from the numbers of its two blocks'
// groups: the record keeps it with each mistake, the review board deals it again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/algebra/expression_numbers.h"
#include "core/board/board.h"
#include "core/board/game_observer.h"

// In the order the rules are tried: a pick that fits two of them is named by the first.
enum class PickError {
    Position,   // an expression and its own answer, out of line
    Sign,       // the answer's signs all turned round
    Constant,   // the constant left out, changed, or taken in with the x terms
    Operation,  // a product added, or a quotient multiplied
    Combine,    // the two x terms combined by a wrong sign
    Other,      // anything else, two expressions or two answers among it
};

constexpr std::array<PickError, 6> kPickErrors = {PickError::Position, PickError::Sign,
                                                  PickError::Constant, PickError::Operation,
                                                  PickError::Combine,  PickError::Other};

// "position", "sign", "constant", "operation", "combine", "other".
std::string ErrorCode(PickError error);
// The error of a code as ErrorCode writes it; nothing for any other text.
std::optional<PickError> ErrorFromCode(std::string_view code);

// The expression e pressed with an answer of value `answer`; `partners` when the answer is
// e's own group's. An answer of e's value from another group is no error of algebra.
PickError ErrorOfPick(const ExpressionNumbers& e, AnswerValue answer, bool partners);

// Every error that fits the same pick, for an explanation that says all it knows: each
// rule ErrorOfPick tries that fits, in its order, so that the first is ErrorOfPick's; then,
// for an answer whose x terms were combined wrongly, its constant judged on its own, which
// those rules leave alone: a wrong or missing one is a constant error too. A pick that fits
// no rule gives `other` alone.
std::vector<PickError> ErrorsOfPick(const ExpressionNumbers& e, AnswerValue answer, bool partners);

// A pick as the rules report it withdrawn: the board as it was before the second press,
// and the two blocks' indices in either order.
PickError ErrorOfWithdrawnPick(const Board& board, Int16 firstIndex, Int16 secondIndex);
// Every error that fits it, as ErrorsOfPick lists them; the first is ErrorOfWithdrawnPick's.
std::vector<PickError> ErrorsOfWithdrawnPick(const Board& board, Int16 firstIndex,
                                             Int16 secondIndex);

// A pick as an older record kept it: the two texts in either order and why it was
// withdrawn. Texts that cannot be read as an expression and an answer are `other`.
PickError ErrorOfPickTexts(std::u16string_view first, std::u16string_view second,
                           PickRefusal reason);
