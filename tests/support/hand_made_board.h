// Small boards drawn by hand for the rule tests: columns of tags from the bottom up, every
// block named by the cell it was dealt to, and a readable picture of a board to compare.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/algebra/expression_numbers.h"
#include "core/board/board.h"
#include "core/rules/pick_block.h"
#include "tests/support/fakes.h"
#include "tests/support/utf8.h"

// The name of the block dealt to cell (c, r), e.g. "c2r0".
inline std::u16string CellName(int c, int r) {
    std::string s = "c" + std::to_string(c) + "r" + std::to_string(r);
    return std::u16string(s.begin(), s.end());
}

// The text a hand-made board gives the block of tag `tag` dealt to cell (c, r).
using BlockNamer = std::u16string (*)(int c, int r, Int16 tag);

inline std::u16string NameByCell(int c, int r, Int16) {
    return CellName(c, r);
}

// Puts the blocks of columns 0..3 (tags from row 0 up) on a board of `rows` rows, as a deal
// would leave it: sentinels EMPTY, row -1 at 0, dealt copies kept, no move, no pick.
inline void SetUpBoard(Board& board, Int16 rows, const std::vector<std::vector<Int16>>& columns,
                       BlockNamer name = NameByCell) {
    board.rows = rows;
    for (int c = 0; c <= 4; ++c) {
        board.tagGrid[c][-1] = 0;
        for (int r = 0; r <= 15; ++r)
            board.tagGrid[c][r] = EMPTY;
    }
    int c = 0;
    for (const std::vector<Int16>& column : columns) {
        for (int r = 0; r < static_cast<int>(column.size()); ++r) {
            const Int16 tag = column[static_cast<std::size_t>(r)];
            board.tagGrid[c][r] = tag;
            board.textGrid[c][r] = name(c, r, tag);
        }
        ++c;
    }
    board.dealtTags = board.tagGrid;
    for (int col = 0; col <= 4; ++col)
        for (int r = 0; r <= 14; ++r)
            board.dealtTexts[col][r] = board.textGrid[col][r];
    board.moveCounter = 1;
    board.pickCount = 0;
    board.undoStack.FillAll(0);
}

// The numbers pair group j was dealt with, as a deal keeps them for the kinds and errors.
inline void SetGroupNumbers(Board& board, int j, const ExpressionNumbers& e) {
    board.groupForm[j] = e.form;
    board.groupA[j] = e.a;
    board.groupB[j] = e.b;
    board.groupConstant[j] = e.c;
}

// One string per column of the rows in play, bottom first: the block names, "." for EMPTY.
inline std::vector<std::string> Picture(const Board& board) {
    std::vector<std::string> columns;
    for (int c = 0; c <= 3; ++c) {
        std::string column;
        for (int r = 0; r < board.rows; ++r) {
            if (!column.empty())
                column += ' ';
            column += board.tagGrid[c][r] == EMPTY ? "." : Utf8(board.textGrid[c][r]);
        }
        columns.push_back(column);
    }
    return columns;
}

// Tags of the rows in play, column by column, bottom first.
inline std::vector<Int16> TagsInPlay(const Board& board) {
    std::vector<Int16> tags;
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r < board.rows; ++r)
            tags.push_back(board.tagGrid[c][r]);
    return tags;
}

inline int TagSum(const Board& board) {
    int sum = 0;
    for (Int16 t : TagsInPlay(board))
        sum += t;
    return sum;
}

// What the player can see of a board: the tag and text of every block in play. Texts left
// in EMPTY cells belong to no block.
inline std::vector<std::string> Blocks(const Board& board) {
    std::vector<std::string> blocks;
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r < board.rows; ++r)
            blocks.push_back(board.tagGrid[c][r] == EMPTY ? "."
                                                          : std::to_string(board.tagGrid[c][r]) +
                                                                ":" + Utf8(board.textGrid[c][r]));
    return blocks;
}

// The six slots of undo entry e.
inline std::array<Int16, 6> Entry(const Board& board, int e) {
    std::array<Int16, 6> entry{};  // not "slots": Qt makes that word a macro
    for (int s = 0; s < 6; ++s)
        entry[static_cast<std::size_t>(s)] = board.undoStack[e][s];
    return entry;
}

// Two presses; how the game ended, when the second one ended it.
inline std::optional<GameEnd> Press(GameContext& game, int first, int second) {
    PickBlock(game, static_cast<Int16>(first));
    return PickBlock(game, static_cast<Int16>(second));
}
