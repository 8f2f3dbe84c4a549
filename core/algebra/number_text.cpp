/*
 * Formats whole numbers and durations as UTF-16 text and rounds seconds to whole ones.
 */
#include "core/algebra/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

std::u16string TwoDigits(int v) {
    std::u16string s = Ascii(std::to_string(std::abs(v)));
    if (s.size() < 2)
        s.insert(s.begin(), u'0');
    // The sign goes on after the padding, so -5 becomes "-05".
    return (v < 0 ? u"-" : u"") + s;
}

}  // namespace

std::u16string NumberText(int v) {
    if (v >= 0)
        return u" " + Ascii(std::to_string(v));
    // Widened first, because negating the smallest int would overflow.
    return u"-" + Ascii(std::to_string(-static_cast<long long>(v)));
}

std::u16string TimeDisplay(Int32 seconds) {
    // Truncating division, remainders with the sign of the dividend.
    Int32 secs = seconds % 60;
    // 3725 seconds leave 5 seconds and 62 minutes, then 2 minutes and 1 hour: "1:02:05".
    Int32 totalMinutes = seconds / 60;
    Int32 minutes = totalMinutes % 60;
    Int32 hours = totalMinutes / 60;
    return Ascii(std::to_string(hours)) + u":" + TwoDigits(minutes) + u":" + TwoDigits(secs);
}

Int32 RoundHalfEven(double seconds) {
    return static_cast<Int32>(std::nearbyint(seconds));  // default rounding mode: to even
}
