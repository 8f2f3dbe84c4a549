// Names of the levels and expression forms as the menus, buttons and results window show them.
#pragma once

#include <string>

#include "core/board/types.h"

// Rows in play at level 1..4: 3, 7, 11, 15.
Int16 RowsForLevel(Int16 level);
// "練習", "初級", "中級", "上級" for levels 1..4.
std::u16string LevelName(Int16 level);
// "-3x+2x", "5x+7-3x", "2x×3", "12x÷3", "すべて" for forms 0..4.
std::u16string FormName(Int16 form);
