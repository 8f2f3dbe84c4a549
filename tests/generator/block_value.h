// Reads a block text as the value it stands for, kx + n, by the rules of arithmetic alone:
// none of the deal's numbers or text code takes part, so a text that says the wrong thing
// shows.
#pragma once

#include <optional>
#include <string>

struct LinearValue {
    long coefficient = 0;
    long constant = 0;

    bool operator==(const LinearValue& other) const {
        return coefficient == other.coefficient && constant == other.constant;
    }
    bool operator<(const LinearValue& other) const {
        return coefficient != other.coefficient ? coefficient < other.coefficient
                                                : constant < other.constant;
    }
};

// Sums, differences, products and quotients of whole numbers and x, with parentheses;
// blanks and ideographic spaces are skipped. Nothing when the text is not such an
// expression, is not linear in x, or divides unevenly.
std::optional<LinearValue> ReadBlockValue(const std::u16string& text);

// "3x-2", for messages.
std::string Written(const LinearValue& value);
