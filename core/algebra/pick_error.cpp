/*
 * Names the algebra errors that explain a wrong pick by comparing the answer's value with values
 * that typical slips would give. Picks from the board and picks kept as texts are both reduced to
 * an expression's numbers and an answer's value, and ErrorsOfPick then tries the rules on them.
 * The single-error functions take the front of its list, so that list must never be empty and its
 * order decides the name.
 */
#include "core/algebra/pick_error.h"

#include <cstdlib>
#include <utility>

#include "core/algebra/block_text_reading.h"

namespace {

constexpr std::array<std::string_view, 6> kCodes = {"position",  "sign",    "constant",
                                                    "operation", "combine", "other"};

bool FitsSign(AnswerValue right, AnswerValue answer) {
    const bool rightIsZero = right.k == 0 && right.c == 0;
    // Zero is left out because turning its signs round changes nothing.
    return !rightIsZero && answer == AnswerValue{-right.k, -right.c};
}

// Only form 1 has a constant term; the constant of a quotient is hidden in its dividend.
// An answer without a constant has c 0, which a dealt constant never is.
bool FitsConstant(const ExpressionNumbers& e, AnswerValue right, AnswerValue answer) {
    if (e.form != 1)
        return false;
    // For 2x + 3x + 4 the right answer is 5x + 4: 5x and 5x + 1 fit the first test, and 9x, with
    // the 4 taken into the x terms, fits the second.
    return (answer.k == right.k && answer.c != right.c) ||
           answer == AnswerValue{right.k + right.c, 0};
}

// A product's factors added, or a quotient's dividend multiplied by its divisor.
bool FitsOperation(const ExpressionNumbers& e, AnswerValue answer) {
    if (e.form == 2)
        return answer == AnswerValue{e.a + e.b, 0};
    // With A 3 and C 4 the dividend is 12, and multiplying by 3 instead of dividing gives 36x.
    if (e.form == 3)
        return answer == AnswerValue{e.c * e.a * e.a, 0};
    return false;
}

bool FitsCombine(const ExpressionNumbers& e, AnswerValue answer) {
    if (e.form != 0 && e.form != 1)
        return false;
    // With A 5 and B -3 the right sum is 2, while the differences and the magnitudes give 8 and
    // -8. The answer's constant is not looked at here.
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
    return ErrorsOfPick(e, answer, partners).front();
}

std::vector<PickError> ErrorsOfPick(const ExpressionNumbers& e, AnswerValue answer, bool partners) {
    // Partners are settled before any value is compared, as their answer is right and only their
    // place is at fault.
    if (partners)
        return {PickError::Position};
    const AnswerValue right = RightAnswer(e);
    if (answer == right)
        return {PickError::Other};
    const bool sign = FitsSign(right, answer);
    const bool constant = FitsConstant(e, right, answer);
    const bool combine = FitsCombine(e, answer);
    // The rules above judge the whole answer; combining looks at the x terms alone, and
    // leaves the constant to be judged on its own.
    const bool constantToo = e.form == 1 && combine && !sign && !constant && answer.c != right.c;
    // The order of this table is the order of the result. For -2x times -2 the right answer is 4x,
    // and -4x fits both the sign rule and the operation rule, so it is named a sign error.
    const std::array<std::pair<PickError, bool>, 4> fits = {
        {{PickError::Sign, sign},
         {PickError::Constant, constant},
         {PickError::Operation, FitsOperation(e, answer)},
         {PickError::Combine, combine}}};
    std::vector<PickError> errors;
    for (const auto& [error, fit] : fits)
        if (fit)
            errors.push_back(error);
    if (errors.empty())
        return {PickError::Other};
    // For 5x - 3x + 4, right 2x + 4, the answer 8x + 1 gives combine and then constant. Added
    // last, it leaves the first error as it was, and constantToo is false when the constant rule
    // already fitted, so nothing is listed twice.
    if (constantToo)
        errors.push_back(PickError::Constant);
    return errors;
}

namespace {

// The expression's group and the answer's, when the two blocks are one of each.
struct PickGroups {
    BlockGroup expression;
    BlockGroup answer;
};

std::optional<PickGroups> GroupsOfPick(const Board& board, Int16 firstIndex, Int16 secondIndex) {
    const std::optional<BlockGroup> first = GroupOfBlock(board, firstIndex);
    const std::optional<BlockGroup> second = GroupOfBlock(board, secondIndex);
    // Equal flags mean two expressions or two answers, which leave nothing to compare.
    if (!first || !second || first->expression == second->expression)
        return std::nullopt;
    if (first->expression)
        return PickGroups{*first, *second};
    return PickGroups{*second, *first};
}

}  // namespace

PickError ErrorOfWithdrawnPick(const Board& board, Int16 firstIndex, Int16 secondIndex) {
    return ErrorsOfWithdrawnPick(board, firstIndex, secondIndex).front();
}

std::vector<PickError> ErrorsOfWithdrawnPick(const Board& board, Int16 firstIndex,
                                             Int16 secondIndex) {
    const std::optional<PickGroups> pick = GroupsOfPick(board, firstIndex, secondIndex);
    if (!pick)
        return {PickError::Other};
    // The answer's value is the right answer of its own group. Partners are told by group number,
    // not by value, since two groups may share a value.
    return ErrorsOfPick(GroupNumbers(board, pick->expression.group),
                        RightAnswer(GroupNumbers(board, pick->answer.group)),
                        pick->expression.group == pick->answer.group);
}

PickError ErrorOfPickTexts(std::u16string_view first, std::u16string_view second,
                           PickRefusal reason) {
    // Only partners are ever withdrawn for where they stand.
    if (reason == PickRefusal::Position)
        return PickError::Position;
    std::optional<ExpressionNumbers> expression = ReadExpressionText(first);
    std::optional<AnswerValue> answer = ReadAnswerText(second);
    if (!expression || !answer) {
        // Both texts are read again in the other order, so that expression and answer never come
        // from the same text.
        expression = ReadExpressionText(second);
        answer = ReadAnswerText(first);
    }
    if (!expression || !answer)
        return PickError::Other;
    // Position has been dealt with above, so the two are no partners here, and an answer of equal
    // value ends as Other.
    return ErrorOfPick(*expression, *answer, false);
}
