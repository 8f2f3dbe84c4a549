/*
 * Gives the row count and the shown names for a level or form number, and aborts on a number
 * outside the range.
 */
#include "core/board/names.h"

#include <array>
#include <cstdlib>

namespace {

bool InRange(int v, int low, int high) {
    return v >= low && v <= high;
}

}  // namespace

Int16 RowsForLevel(Int16 level) {
    if (!InRange(level, 1, 4))
        std::abort();
    // Level 2 gives 4 * 2 - 1 = 7 rows; level 4 gives 15, which is kMaxRows.
    return static_cast<Int16>(4 * level - 1);
}

std::u16string LevelName(Int16 level) {
    static const std::array<std::u16string, 4> names = {u"練習", u"初級", u"中級", u"上級"};
    if (!InRange(level, 1, 4))
        std::abort();
    return names[level - 1];
}

std::u16string FormName(Int16 form) {
    static const std::array<std::u16string, 5> names = {u"-3x+2x", u"5x+7-3x", u"2x×3", u"12x÷3",
                                                        u"すべて"};
    // Form 4, the mixed choice, has a name too.
    if (!InRange(form, 0, 4))
        std::abort();
    return names[form];
}
