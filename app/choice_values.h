// How a level, an expression form and a board number are written where a teacher sets
// them, on the command line and in the settings files: one spelling for both.
#pragma once

#include <QString>
#include <optional>

#include "core/board/types.h"

// 練習, 初級, 中級, 上級, or the menu's index 0..3 (練習 = 0); gives the level 1..4.
std::optional<Int16> ParseLevelValue(const QString& text);
// 0..4, as the expression-form menu lists them (4 = すべて).
std::optional<Int16> ParseFormValue(const QString& text);
// 1..999999.
std::optional<Int32> ParseBoardValue(const QString& text);

// What each one accepts, for the line that reports a wrong value.
extern const char kLevelValues[];
extern const char kFormValues[];
extern const char kBoardValues[];
