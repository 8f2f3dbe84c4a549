#include "core/algebra/pick_error.h"

#include <cstdlib>

#include "core/algebra/block_text_reading.h"

namespace {

constexpr std::array<std::string_view, 6> kCodes = {"position",  "sign",    "constant",
                                                    "operation", "combine", "other"};

bool FitsSign(AnswerValue right, AnswerValue answer) {
    const bool rightIsZero = right.k == 0 && right.c == 0;
    return !rightIsZero && answer == AnswerValue{-right.k, -right.c};
}

// Only form 1 has a constant term; the constant of a quotient is hidden in its dividend.
// An answer without a constant has c 0, which a dealt constant never is.
bool FitsConstant(const ExpressionNumbers& e, AnswerValue right, AnswerValue answer) {
    if (e.form != 1)
        return false;
    return (answer.k == right.k && answer.c != right.c) ||
           answer == AnswerValue{right.k + right.c, 0};
}

// A product's factors added, or a quotient's dividend multiplied by its divisor.
bool FitsOperation(const ExpressionNumbers& e, AnswerValue answer) {
    if (e.form == 2)
        return answer == AnswerValue{e.a + e.b, 0};
    if (e.form == 3)
        return answer == AnswerValue{e.c * e.a * e.a, 0};
    return false;
}

bool FitsCombine(const ExpressionNumbers& e, AnswerValue answer) {
    if (e.form != 0 && e.form != 1)
        return false;
    const int magnitudes = std::abs(e.a) + std::abs(e.b);
    const int k = answer.k;
    return k == e.a - e.b || k == e.b - e.a || k == magnitudes || k == -magnitudes;
}

}  // namespace

std::string ErrorCode(PickError error) {
    return std::string(kCodes[static_cast<std::size_t>(error)]);
}

std::optional<PickError> ErrorFromCode(std::string_view code) {
    for (PickError error : kPickErrors)
        if (kCodes[static_cast<std::size_t>(error)] == code)
            return error;
    return std::nullopt;
}

PickError ErrorOfPick(const ExpressionNumbers& e, AnswerValue answer, bool partners) {
    if (partners)
        return PickError::Position;
    const AnswerValue right = RightAnswer(e);
    if (answer == right)
        return PickError::Other;
    if (FitsSign(right, answer))
        return PickError::Sign;
    if (FitsConstant(e, right, answer))
        return PickError::Constant;
    if (FitsOperation(e, answer))
        return PickError::Operation;
    if (FitsCombine(e, answer))
        return PickError::Combine;
    return PickError::Other;
}

PickError ErrorOfWithdrawnPick(const Board& board, Int16 firstIndex, Int16 secondIndex) {
    const std::optional<BlockGroup> first = GroupOfBlock(board, firstIndex);
    const std::optional<BlockGroup> second = GroupOfBlock(board, secondIndex);
    if (!first || !second || first->expression == second->expression)
        return PickError::Other;
    const BlockGroup& expression = first->expression ? *first : *second;
    const BlockGroup& answer = first->expression ? *second : *first;
    return ErrorOfPick(GroupNumbers(board, expression.group),
                       RightAnswer(GroupNumbers(board, answer.group)),
                       expression.group == answer.group);
}

PickError ErrorOfPickTexts(std::u16string_view first, std::u16string_view second,
                           PickRefusal reason) {
    // Only partners are ever withdrawn for where they stand.
    if (reason == PickRefusal::Position)
        return PickError::Position;
    std::optional<ExpressionNumbers> expression = ReadExpressionText(first);
    std::optional<AnswerValue> answer = ReadAnswerText(second);
    if (!expression || !answer) {
        expression = ReadExpressionText(second);
        answer = ReadAnswerText(first);
    }
    if (!expression || !answer)
        return PickError::Other;
    return ErrorOfPick(*expression, *answer, false);
}
