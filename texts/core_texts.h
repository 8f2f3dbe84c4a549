// The texts the rules hand the window to show (level and form names, the stuck and cleared
// messages), which the rules write in Japanese, in the player's language.
#pragma once

#include <QString>
#include <string>

// The translation of one of the rules' texts; any other text, a block's expression for
// one, is shown as it is.
QString CoreText(const std::u16string& text);
