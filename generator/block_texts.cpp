/*
 * Each of these text functions ends the program with abort and returns no text.
 */
#include "generator/block_texts.h"

#include <cstdlib>

std::u16string MakeExpressionText(Int16, Int16, Int16, Int16, RandomSource&) {
    std::abort();
}
std::u16string MakeAnswerText(Int16, Int16, Int16, Int16) {
    std::abort();
}
void NormalizeTerms(std::u16string&, Int16) {
    std::abort();
}
