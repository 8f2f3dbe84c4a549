// The names of the game's own things in the player's language, for every window and the
// export alike: levels, forms, how a game ended, why a pick was withdrawn, kinds of
// expression and errors of a pick.
#pragma once

#include <QString>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "core/board/game_ending.h"
#include "core/board/game_observer.h"

// Levels 1..4 ("練習" ... "上級" or "Practice" ... "Hard"); a level this program does not
// know, as a record may hold, is shown as its number.
QString LevelText(int level);
// Forms 0..4 ("-3x+2x" ... "12x÷3", which read the same in every language, and "すべて");
// any other as its number.
QString FormText(int form);

// How a game ended, as the record lists it ("クリア", "cleared").
QString EndingText(GameEnding ending);

// Why a pick was withdrawn, as the record lists it ("組ではない", "not a pair").
QString ReasonText(PickRefusal reason);

// The kind of an expression ("同類項（負の数）", "like terms, negative numbers").
QString KindText(ExpressionKind kind);

// The error a withdrawn pick is named by ("符号", "sign").
QString ErrorText(PickError error);
