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

// The mistakes and pairs, thirty times as many rows as the games, are checked here as they
// are read rather than by SQLite, which takes several times as long over them.
enum class ColumnRule {
    Key,     // a game's key
    Move,    // 0 to 30
    Text,    // a block's text: at most 64 letters
    Kind,    // a kind's code, or none
    Error,   // an error's code
    Reason,  // why a pick was withdrawn
    Pace,    // seconds since the pair before: 0 up to the clock's largest
    Time,    // as Qt writes a time in ISO form; an older layout's rows may have none
};

struct CheckedColumn {
    WantedColumn column;
    ColumnRule rule;
};

// SELECT the columns FROM `table`, for a file of `layout`, with nothing checked.
std::string ColumnsStatement(const FileLayout& layout, const char* table,
                             std::initializer_list<CheckedColumn> columns);
// Whether the value in `column` of `row` keeps to `rule`; `legacy` lets a time be empty.
bool Keeps(ColumnRule rule, const SqlRow& row, int column, bool legacy);
