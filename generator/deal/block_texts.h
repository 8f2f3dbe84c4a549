// The texts of expression and answer blocks, and their tidying.
#pragma once

#include <string>

#include "core/board/types.h"
#include "core/platform/random_source.h"

// Raw text of an expression block; forms 1 and 2 take exactly one draw.
std::u16string MakeExpressionText(Int16 groupForm, Int16 a, Int16 b, Int16 c, RandomSource& random);
// Raw text of an answer block; takes no draw.
std::u16string MakeAnswerText(Int16 groupForm, Int16 a, Int16 b, Int16 c);
// Drops a coefficient 1 before the letter and, in forms 0 and 1, writes the plus signs.
void NormalizeTerms(std::u16string& text, Int16 form);
