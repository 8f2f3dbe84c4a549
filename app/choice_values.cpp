/*
 * Turns the text of a level, form or board number into a number, or into nothing when it is not an
 * accepted spelling. All three parsers read digits through WholeNumber, whose result is never
 * negative, so an upper limit or IsBoardNumber is the one check left before the value is narrowed.
 */
#include "app/choice_values.h"

#include "core/board/names.h"
#include "generator/deal/numbered_deal.h"

const char kLevelValues[] = "練習, 初級, 中級, 上級 or 0-3";
const char kFormValues[] = "0-4 (0 -3x+2x, 1 5x+7-3x, 2 2x×3, 3 12x÷3, 4 すべて)";
const char kBoardValues[] = "a whole number from 1 to 999999";

namespace {

// Plain decimal digits only: no sign, blank or base prefix slips through toInt().
std::optional<long long> WholeNumber(const QString& text) {
    // At most nine digits, 999999999, so toLongLong() cannot overflow.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    return text.toLongLong();
}

}  // namespace

std::optional<Int16> ParseLevelValue(const QString& text) {
    for (Int16 level = 1; level <= 4; ++level) {
        if (text == QString::fromStdU16String(LevelName(level)))
            return level;
    }
    const std::optional<long long> index = WholeNumber(text);
    // Index 3 gives level 4; index 4 gives nothing.
    if (index && *index <= 3)
        return static_cast<Int16>(*index + 1);
    return std::nullopt;
}

std::optional<Int16> ParseFormValue(const QString& text) {
    const std::optional<long long> form = WholeNumber(text);
    if (form && *form <= 4)
        return static_cast<Int16>(*form);
    return std::nullopt;
}

std::optional<Int32> ParseBoardValue(const QString& text) {
    const std::optional<long long> number = WholeNumber(text);
    if (number && IsBoardNumber(*number))
        return static_cast<Int32>(*number);
    return std::nullopt;
}
