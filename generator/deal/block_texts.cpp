#include "generator/deal/block_texts.h"

#include <cstdlib>
#include <utility>

namespace {

// Joins number texts and fixed pieces into one string. A deal writes up to sixty texts;
// building each in place, without the temporaries of chained operator+ and of NumberText,
// takes a third off the time of a deal.
class TextBuilder {
  public:
    TextBuilder() { text_.reserve(16); }

    // Same text as NumberText: a blank before a number of 0 or more, a minus before a
    // negative one.
    TextBuilder& S(int v) {
        text_ += v < 0 ? u'-' : u' ';
        unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
        char16_t digits[10];
        int count = 0;
        do {
            digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        while (count > 0)
            text_ += digits[--count];
        return *this;
    }
    TextBuilder& operator()(const char16_t* piece) {
        text_ += piece;
        return *this;
    }
    std::u16string Take() { return std::move(text_); }

  private:
    std::u16string text_;
};

// Form 1: the constant after both x terms, between them, or in front of them.
std::u16string AdditiveWithConstant(Int16 a, Int16 b, Int16 c, double r) {
    TextBuilder t;
    if (r < 0.3)
        return t.S(a)(u"x").S(b)(u"x").S(c)(u"　").Take();
    if (r < 0.7)
        return t.S(a)(u"x").S(c).S(b)(u"x").Take();
    return t.S(c).S(a)(u"x").S(b)(u"x").Take();
}

// Form 2: the letter goes with the first factor or with the second; a negative second
// factor stands in parentheses.
std::u16string Product(Int16 a, Int16 b, double r) {
    TextBuilder t;
    bool letterFirst = r < 0.5;
    if (b > 0)
        return letterFirst ? t.S(a)(u"x×").S(b).Take() : t.S(a)(u"×").S(b)(u"x").Take();
    return letterFirst ? t.S(a)(u"x×(").S(b)(u")　").Take() : t.S(a)(u"×(").S(b)(u"x)　").Take();
}

// Form 3: (C × A)x divided by A, a negative divisor in parentheses.
std::u16string Quotient(Int16 a, Int16 c) {
    TextBuilder t;
    t.S(c * a);
    return (a > 0 ? t(u"x÷").S(a)(u"　") : t(u"x÷(").S(a)(u")　")).Take();
}

bool IsNonZeroDigit(char16_t ch) {
    return ch >= u'1' && ch <= u'9';
}

bool IsLetter(char16_t ch) {
    return ch == u'x' || ch == u'a' || ch == u'y';
}

// Positions below count from 1, as the tidying rules are written; text[p - 1] is the
// character at position p.

// Position of the first ch at or after position k, 0 when there is none.
std::size_t FindFrom(const std::u16string& text, char16_t ch, std::size_t k) {
    if (k > text.size())
        return 0;
    std::size_t found = text.find(ch, k - 1);
    return found == std::u16string::npos ? 0 : found + 1;
}

// A 1 right before the letter with no digit 1-9 in front of it is a coefficient 1 or -1.
// A text that starts with "1" has nothing in front of that 1, which counts as no digit.
bool IsCoefficientOne(const std::u16string& text, std::size_t p) {
    bool letterAfter = p < text.size() && IsLetter(text[p]);
    bool digitBefore = p >= 2 && IsNonZeroDigit(text[p - 2]);
    return letterAfter && !digitBefore;
}

void DropCoefficientOnes(std::u16string& text) {
    const std::size_t entryLength = text.size();
    for (std::size_t k = 1; k + 1 <= entryLength; ++k) {
        std::size_t p = FindFrom(text, u'1', k);
        if (p == 0)
            break;  // the text no longer changes, so no later search finds one either
        if (IsCoefficientOne(text, p))
            text.erase(p - 1, 1);
        k = p + 1;
    }
}

// The leading blank of a non-negative first term stays a blank.
void BlanksToPlusSigns(std::u16string& text) {
    const std::size_t length = text.size();
    for (std::size_t k = 2; k + 1 <= length; ++k) {
        std::size_t p = FindFrom(text, u' ', k);
        if (p == 0)
            break;
        text[p - 1] = u'+';
        k = p + 1;
    }
}

}  // namespace

std::u16string MakeExpressionText(Int16 groupForm, Int16 a, Int16 b, Int16 c,
                                  RandomSource& random) {
    switch (groupForm) {
        case 0:
            return TextBuilder().S(a)(u"x").S(b)(u"x").Take();
        case 1:
            return AdditiveWithConstant(a, b, c, random.NextDraw());
        case 2:
            return Product(a, b, random.NextDraw());
        case 3:
            return Quotient(a, c);
    }
    std::abort();  // a group's form is always 0..3
}

// A sum of 0 drops the x term: form 0 then reads 0, form 1 the constant alone.
std::u16string MakeAnswerText(Int16 groupForm, Int16 a, Int16 b, Int16 c) {
    TextBuilder t;
    const int sum = a + b;
    switch (groupForm) {
        case 0:
            return (sum == 0 ? t.S(0) : t.S(sum)(u"x")).Take();
        case 1:
            return (sum == 0 ? t.S(c) : t.S(sum)(u"x").S(c)).Take();
        case 2:
            return t.S(a * b)(u"x").Take();
        case 3:
            return t.S(c)(u"x").Take();
    }
    std::abort();  // a group's form is always 0..3
}

void NormalizeTerms(std::u16string& text, Int16 form) {
    DropCoefficientOnes(text);
    if (form == 0 || form == 1)
        BlanksToPlusSigns(text);
}
