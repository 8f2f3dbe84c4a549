// Deals numbered mixed boards at every level and counts those on which two groups show the
// same answer text, so that one group's expression is refused beside the other's answer.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "core/board/names.h"
#include "generator/deal/numbered_deal.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"

namespace {

// Both answer blocks of a group read alike, so one text a group stands for its answer.
bool TwoGroupsShowOneAnswer(const Board& board) {
    std::map<Int16, std::u16string> answerOf;
    for (int column = 0; column <= 3; ++column)
        for (int row = 0; row < board.rows; ++row)
            if (board.tagGrid[column][row] < 0)
                answerOf[board.tagGrid[column][row]] = board.textGrid[column][row];
    std::set<std::u16string> texts;
    for (const auto& [tag, text] : answerOf)
        texts.insert(text);
    return texts.size() < answerOf.size();
}

}  // namespace

int main(int argc, char** argv) {
    const Int32 last = argc > 1 ? static_cast<Int32>(std::atol(argv[1])) : 20000;
    if (!IsBoardNumber(last)) {
        std::fprintf(stderr, "usage: %s [last board number, 1..%d]\n", argv[0], kLastBoardNumber);
        return 2;
    }
    std::printf("mixed boards 1..%d: boards with two groups showing one answer\n", last);
    for (Int16 level = 1; level <= 4; ++level) {
        Board board;
        DealChoices choices;
        QuietWindow window;
        FakeTime time;
        ScriptedRandom unused;
        choices.level = level;
        choices.form = kMixedForm;
        board.rows = RowsForLevel(level);
        GameContext game{board, window, unused, time};
        long clashes = 0;
        for (Int32 number = 1; number <= last; ++number) {
            DealNumberedBoard(game, number, choices);
            clashes += TwoGroupsShowOneAnswer(board);
        }
        std::printf("level %d: %ld of %d (%.2f %%)\n", level, clashes, last,
                    100.0 * static_cast<double>(clashes) / last);
    }
    return 0;
}
