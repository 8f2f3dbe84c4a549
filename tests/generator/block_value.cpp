/*
 * Reads a block's text as coefficient times x plus constant by recursive descent, and writes such
 * a value back as text. Sum calls Product and Product calls Factor, which returns to Sum inside
 * parentheses; all of them move one shared position forward through the string. A nullopt at any
 * level passes straight up, so one bad part makes the whole text unreadable.
 */
#include "tests/generator/block_value.h"

namespace {

class ValueReader {
  public:
    explicit ValueReader(const std::u16string& text) : text_(text) {}

    // Anything left after the sum refuses the text. An untidied "5x 7" fails here, because a blank
    // is not read as a plus.
    std::optional<LinearValue> ReadAll() {
        std::optional<LinearValue> value = Sum();
        if (!value || Peek() != 0)
            return std::nullopt;
        return value;
    }

  private:
    // The next character that is not a blank, 0 at the end.
    char16_t Peek() {
        while (at_ < text_.size() && (text_[at_] == u' ' || text_[at_] == u'\u3000'))
            ++at_;
        return at_ < text_.size() ? text_[at_] : 0;
    }
    // Skips blanks even when it does not take the character.
    bool Take(char16_t ch) {
        if (Peek() != ch)
            return false;
        ++at_;
        return true;
    }

    std::optional<LinearValue> Sum() {
        std::optional<LinearValue> value = Product();
        while (value) {
            const bool plus = Take(u'+');
            if (!plus && !Take(u'-'))
                return value;
            const std::optional<LinearValue> term = Product();
            if (!term)
                return std::nullopt;
            const long sign = plus ? 1 : -1;
            value->coefficient += sign * term->coefficient;
            value->constant += sign * term->constant;
        }
        return value;
    }

    // Works from left to right: 12x÷3×2 is 4x×2, which is 8x.
    std::optional<LinearValue> Product() {
        std::optional<LinearValue> value = Factor();
        while (value) {
            const bool times = Take(u'×');
            if (!times && !Take(u'÷'))
                return value;
            const std::optional<LinearValue> factor = Factor();
            if (!factor)
                return std::nullopt;
            value = times ? Multiplied(*value, *factor) : Divided(*value, *factor);
        }
        return value;
    }

    // A signed number, x or parenthesised sum, with an x right after a number multiplying it.
    std::optional<LinearValue> Factor() {
        if (Take(u'-')) {
            std::optional<LinearValue> value = Factor();
            if (value)
                *value = {-value->coefficient, -value->constant};
            return value;
        }
        if (Take(u'('))
            return Parenthesised();
        if (Take(u'x'))
            return LinearValue{1, 0};
        const char16_t first = Peek();
        if (first < u'0' || first > u'9')
            return std::nullopt;
        long number = 0;
        // Digits are read without skipping blanks, so a number ends at a blank and "2 x" is
        // refused.
        while (at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9')
            number = number * 10 + (text_[at_++] - u'0');
        if (at_ < text_.size() && text_[at_] == u'x') {
            ++at_;
            return LinearValue{number, 0};
        }
        return LinearValue{0, number};
    }

    std::optional<LinearValue> Parenthesised() {
        std::optional<LinearValue> value = Sum();
        if (!value || !Take(u')'))
            return std::nullopt;
        return value;
    }

    static std::optional<LinearValue> Multiplied(const LinearValue& p, const LinearValue& q) {
        if (p.coefficient != 0 && q.coefficient != 0)
            return std::nullopt;  // x squared
        return LinearValue{p.coefficient * q.constant + q.coefficient * p.constant,
                           p.constant * q.constant};
    }

    static std::optional<LinearValue> Divided(const LinearValue& p, const LinearValue& q) {
        const long d = q.constant;
        // The zero test must come before the remainders. Both parts must divide exactly: 7x÷2
        // leaves 1 and is refused, while 180x÷(-12) gives -15x.
        if (q.coefficient != 0 || d == 0 || p.coefficient % d != 0 || p.constant % d != 0)
            return std::nullopt;
        return LinearValue{p.coefficient / d, p.constant / d};
    }

    // Held by reference, so the text must outlive the reader; the position never goes back, so a
    // reader serves one reading.
    const std::u16string& text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<LinearValue> ReadBlockValue(const std::u16string& text) {
    return ValueReader(text).ReadAll();
}

std::string Written(const LinearValue& value) {
    std::string text;
    if (value.coefficient != 0)
        text = std::to_string(value.coefficient) + "x";
    // A negative constant brings its own minus, so only a plus is added: -2 and 5 give "-2x+5", 16
    // and -7 give "16x-7", and zero for both gives "0".
    if (value.constant != 0 || value.coefficient == 0)
        text += (value.constant >= 0 && !text.empty() ? "+" : "") + std::to_string(value.constant);
    return text;
}
