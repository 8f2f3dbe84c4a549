// Expressions, answers and texts as the kind and error tests write them, and expressions,
// answers, kinds and errors printed readably when an expectation fails.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/algebra/expression_kind.h"
#include "core/algebra/expression_numbers.h"
#include "core/algebra/pick_error.h"

// A block's text as the record keeps it: without the blanks and ideographic spaces at
// either end.
inline std::u16string Trimmed(const std::u16string& text) {
    const auto padding = [](char16_t ch) { return ch == u' ' || ch == u'\u3000'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && padding(text[begin]))
        ++begin;
    while (end > begin && padding(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// A x plus B x; A x plus B x plus C; A x times B; (C × A) x divided by A.
inline ExpressionNumbers Like(int a, int b) {
    return {0, static_cast<Int16>(a), static_cast<Int16>(b), 0};
}
inline ExpressionNumbers WithConstant(int a, int b, int c) {
    return {1, static_cast<Int16>(a), static_cast<Int16>(b), static_cast<Int16>(c)};
}
inline ExpressionNumbers Product(int a, int b) {
    return {2, static_cast<Int16>(a), static_cast<Int16>(b), 0};
}
inline ExpressionNumbers Quotient(int divisor, int c) {
    return {3, static_cast<Int16>(divisor), 0, static_cast<Int16>(c)};
}

inline void PrintTo(const ExpressionNumbers& e, std::ostream* out) {
    *out << "form " << e.form << " (" << e.a << ", " << e.b << ", " << e.c << ")";
}

inline void PrintTo(const AnswerValue& v, std::ostream* out) {
    *out << v.k << "x" << (v.c < 0 ? "" : "+") << v.c;
}

inline void PrintTo(ExpressionKind kind, std::ostream* out) {
    *out << KindCode(kind);
}

inline void PrintTo(PickError error, std::ostream* out) {
    *out << ErrorCode(error);
}

// Every expression the wide range of mixed mode can deal, each number -15..-1 or 1..15;
// with B 0 for a quotient and C 0 for forms 0 and 2, as their texts show them.
inline std::vector<ExpressionNumbers> EveryDealableExpression() {
    std::vector<ExpressionNumbers> all;
    auto each = [](auto f) {
        for (int v = -15; v <= 15; ++v)
            if (v != 0)
                f(v);
    };
    each([&](int a) {
        each([&](int b) {
            all.push_back(Like(a, b));
            all.push_back(Product(a, b));
            all.push_back(Quotient(a, b));
            each([&](int c) { all.push_back(WithConstant(a, b, c)); });
        });
    });
    return all;
}
