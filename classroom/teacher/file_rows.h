// The statements that read a pupil's file's rows for the teacher: each names the columns it
// wants, with the value an older layout's rows stand for where the file lacks a column, and
// one more column, 1 when every column of the row holds what a game can write and 0 when
// one does not (a negative time, a level the game has not, a text longer than any block's).
#pragma once

#include <initializer_list>
#include <string>

#include "classroom/teacher/file_layouts.h"

// The largest time the game's clock counts, in seconds: its 16 bits.
constexpr int kLargestSeconds = 32767;
// A board holds 30 pairs: no move is numbered past them.
constexpr int kLastMove = 30;

struct WantedColumn {
    const char* name;
    // SQL for the value of rows made before the layout had the column.
    const char* missing = "NULL";
};

// SELECT the wanted columns, then the check, FROM `table`, for a file of `layout`; `legacy`
// for a legacy file, whose games may still be in play.
std::string RowsStatement(const FileLayout& layout, const char* table,
                          std::initializer_list<WantedColumn> wanted, bool legacy);
