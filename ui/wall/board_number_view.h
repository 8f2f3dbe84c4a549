// Where a player reads the board number to tell it to others: after the main window's
// title, and as a short text the results window shows beside the level and form. A review
// board, which has no number, is named as one in the title instead, and the results window
// says why it is not ranked.
#pragma once

#include <QString>

#include "core/board/types.h"

class QWidget;

// "No.123456": the number in plain digits, as a player reads it out.
QString BoardNumberText(Int32 number);

// Puts "　No.123456" after the window's title, in place of the number shown before; the
// title in front stays as the window has it.
void ShowBoardNumberInTitle(QWidget& window, Int32 number);
// Puts "　復習" there instead.
void ShowReviewInTitle(QWidget& window);
// Puts "　課題" there for a teacher's assignment, with "　No.123456" after it for a numbered
// board (number not 0).
void ShowAssignmentInTitle(QWidget& window, Int32 number);
// The note of the results window for a review board.
QString ReviewNotRankedNote();
