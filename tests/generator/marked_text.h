// Block texts written as the tables of this game write them: "␣" for the blank before a
// non-negative number, "□" for the ideographic space that ends some texts.
#pragma once

#include <string>

inline std::u16string Marked(const std::u16string& written) {
    std::u16string text = written;
    for (char16_t& ch : text) {
        if (ch == u'␣')
            ch = u' ';
        else if (ch == u'□')
            ch = u'\u3000';
    }
    return text;
}
