// The board record: the whole game state of the main window, field by field, with the
// bounds the rules rely on (sentinel column 4, sentinel rows -1 and 15, undo entries 0..60).
#pragma once

#include <string>

#include "core/board/bounded_array.h"
#include "core/board/types.h"

using TagGrid = BoundedGrid<Int16, 0, 4, -1, 15>;
using TextGrid = BoundedGrid<std::u16string, 0, 4, 0, 15>;
using DealtTextGrid = BoundedGrid<std::u16string, 0, 4, 0, 14>;
using UndoStack = BoundedGrid<Int16, 0, 60, 0, 5>;
using UndoTexts = BoundedGrid<std::u16string, 0, 60, 0, 1>;
using GroupArray = BoundedArray<Int16, 0, 15>;

// Slots of one undo entry (row of undoStack).
enum UndoSlot {
    kFirstIndexSlot = 0,
    kFirstTagSlot = 1,
    kSecondIndexSlot = 2,
    kSecondTagSlot = 3,
    kFirstCloseUpSlot = 4,
    kSecondCloseUpSlot = 5
};

constexpr Int16 kLastUndoEntry = 60;

// A fresh Board holds the start-up state: everything zero, except rows 7, no move
// (moveCounter 1) and no hint pair (hintSecond -1).
struct Board {
    TagGrid tagGrid;
    TagGrid dealtTags;
    Int16 rows = 7;
    TextGrid textGrid;
    DealtTextGrid dealtTexts;
    Int16 firstCol = 0;
    Int16 firstRow = 0;
    Int16 firstIndex = 0;
    Int16 secondCol = 0;
    Int16 secondRow = 0;
    Int16 pickCount = 0;
    Int16 scanCol = 0;
    Int16 scanRow = 0;
    Int16 hintFirst = 0;
    Int16 hintSecond = -1;
    Int16 moveCounter = 1;
    UndoStack undoStack;
    UndoTexts undoTexts;
    Int32 elapsedSeconds = 0;
    Int32 startSeconds = 0;
    GroupArray groupConstant;
    GroupArray groupSum;
    GroupArray groupProduct;
    // The form (0..3, in mixed mode each group's own) and the numbers A and B each group j
    // was dealt with, so that what a pick means can be worked out from numbers, not texts.
    GroupArray groupForm;
    GroupArray groupA;
    GroupArray groupB;
};

// Before the first deal the dealt copy is all 0; every deal puts a block into cell (0, 0).
inline bool HasDealtBoard(const Board& board) {
    return board.dealtTags[0][0] != 0;
}
