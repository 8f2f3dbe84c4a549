#include "core/algebra/block_text_reading.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// A signed number, with or without the letter; a coefficient 1 before the letter is not
// written, so a letter with no digits stands for 1.
struct Term {
    int coefficient = 0;
    bool hasX = false;
};

bool IsPadding(char16_t ch) {
    return ch == u' ' || ch == u'\u3000';
}

// Blanks lead non-negative numbers and ideographic spaces pad texts out; neither changes
// what a text says, so reading goes on without them.
std::u16string WithoutPadding(std::u16string_view text) {
    std::u16string kept;
    for (char16_t ch : text)
        if (!IsPadding(ch))
            kept += ch;
    return kept;
}

class TextCursor {
  public:
    explicit TextCursor(std::u16string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }

    bool Take(char16_t ch) {
        if (AtEnd() || text_[at_] != ch)
            return false;
        ++at_;
        return true;
    }

    // A term that follows another one must begin with its sign.
    std::optional<Term> TakeTerm(bool signRequired) {
        int sign = 1;
        if (Take(u'-'))
            sign = -1;
        else if (!Take(u'+') && signRequired)
            return std::nullopt;
        const std::optional<int> digits = TakeDigits();
        const bool hasX = Take(u'x');
        if (!digits && !hasX)
            return std::nullopt;
        return Term{sign * digits.value_or(1), hasX};
    }

    // A factor after × or ÷ stands in parentheses when it is negative.
    std::optional<Term> TakeFactor() {
        const bool open = Take(u'(');
        const std::optional<Term> term = TakeTerm(false);
        if (!term || (open && !Take(u')')))
            return std::nullopt;
        return term;
    }

  private:
    // Up to six digits: far more than any block shows, and far from overflowing an int.
    std::optional<int> TakeDigits() {
        int value = 0;
        std::size_t count = 0;
        while (!AtEnd() && text_[at_] >= u'0' && text_[at_] <= u'9') {
            if (++count > 6)
                return std::nullopt;
            value = 10 * value + (text_[at_] - u'0');
            ++at_;
        }
        if (count == 0)
            return std::nullopt;
        return value;
    }

    std::u16string_view text_;
    std::size_t at_ = 0;
};

std::optional<std::vector<Term>> ReadSum(std::u16string_view text) {
    TextCursor cursor(text);
    std::vector<Term> terms;
    do {
        const std::optional<Term> term = cursor.TakeTerm(!terms.empty());
        if (!term)
            return std::nullopt;
        terms.push_back(*term);
    } while (!cursor.AtEnd());
    return terms;
}

bool FitsInt16(int v) {
    return v >= std::numeric_limits<Int16>::min() && v <= std::numeric_limits<Int16>::max();
}

std::optional<ExpressionNumbers> Numbers(int form, int a, int b, int c) {
    if (!FitsInt16(a) || !FitsInt16(b) || !FitsInt16(c))
        return std::nullopt;
    return ExpressionNumbers{static_cast<Int16>(form), static_cast<Int16>(a), static_cast<Int16>(b),
                             static_cast<Int16>(c)};
}

// Either factor may carry the letter, never both.
std::optional<ExpressionNumbers> ReadProduct(std::u16string_view text) {
    TextCursor cursor(text);
    const std::optional<Term> left = cursor.TakeTerm(false);
    if (!left || !cursor.Take(u'×'))
        return std::nullopt;
    const std::optional<Term> right = cursor.TakeFactor();
    if (!right || !cursor.AtEnd() || left->hasX == right->hasX)
        return std::nullopt;
    return Numbers(2, left->coefficient, right->coefficient, 0);
}

std::optional<ExpressionNumbers> ReadQuotient(std::u16string_view text) {
    TextCursor cursor(text);
    const std::optional<Term> dividend = cursor.TakeTerm(false);
    if (!dividend || !dividend->hasX || !cursor.Take(u'÷'))
        return std::nullopt;
    const std::optional<Term> divisor = cursor.TakeFactor();
    if (!divisor || divisor->hasX || !cursor.AtEnd() || divisor->coefficient == 0 ||
        dividend->coefficient % divisor->coefficient != 0)
        return std::nullopt;
    return Numbers(3, divisor->coefficient, 0, dividend->coefficient / divisor->coefficient);
}

// Two x terms and at most one constant, in any order: form 0, or form 1 with its constant
// last, between the x terms or first.
std::optional<ExpressionNumbers> ReadSumExpression(std::u16string_view text) {
    const std::optional<std::vector<Term>> terms = ReadSum(text);
    if (!terms)
        return std::nullopt;
    std::vector<int> xTerms;
    std::vector<int> constants;
    for (const Term& term : *terms)
        (term.hasX ? xTerms : constants).push_back(term.coefficient);
    if (xTerms.size() != 2 || constants.size() > 1)
        return std::nullopt;
    if (constants.empty())
        return Numbers(0, xTerms[0], xTerms[1], 0);
    return Numbers(1, xTerms[0], xTerms[1], constants[0]);
}

}  // namespace

std::optional<AnswerValue> ReadAnswerText(std::u16string_view text) {
    const std::optional<std::vector<Term>> terms = ReadSum(WithoutPadding(text));
    if (!terms || terms->size() > 2)
        return std::nullopt;
    const Term& first = terms->front();
    if (terms->size() == 1)
        return first.hasX ? AnswerValue{first.coefficient, 0} : AnswerValue{0, first.coefficient};
    const Term& second = terms->back();
    if (!first.hasX || second.hasX)
        return std::nullopt;
    return AnswerValue{first.coefficient, second.coefficient};
}

std::optional<ExpressionNumbers> ReadExpressionText(std::u16string_view text) {
    const std::u16string kept = WithoutPadding(text);
    if (kept.find(u'×') != std::u16string::npos)
        return ReadProduct(kept);
    if (kept.find(u'÷') != std::u16string::npos)
        return ReadQuotient(kept);
    return ReadSumExpression(kept);
}
