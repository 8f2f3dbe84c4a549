// A pick mark or a サーチ underline that outlives the board it was set on points at blocks
// that no longer mean it. A deal, an undo and a restart leave no mark standing and no pick
// pending, so that the next two presses take a pair of the board as shown.
#include "core/rules/marks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rules/undo_restart.h"
#include "generator/deal/deal_board.h"
#include "tests/support/clearing_moves.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A full 3-row board. Taking 1 / -1 in column 0 leaves the 2 alone at its bottom and a hint
// pair to underline; the block picked and left waiting is the 4 at (2, 0).
const std::vector<std::vector<Int16>> kBoard = {{1, -1, 2}, {-2, 3, -3}, {4, -4, 5}, {-5, 6, -6}};
constexpr Int16 kPendingPick = 30;

std::vector<int> Marked(const RecordingWindow& window, bool FakeBlock::*mark) {
    std::vector<int> marked;
    for (int k = 0; k < kBlockCount; ++k)
        if (window.blocks[static_cast<std::size_t>(k)].*mark)
            marked.push_back(k);
    return marked;
}

TEST(MarksWhenTheBoardChanges, NoMarkOutlivesItAndTheNextTwoPressesTakeAPairAsShown) {
    struct Operation {
        const char* name;
        void (*run)(GameContext&);
    };
    const Operation operations[] = {{"deal", [](GameContext& game) { DealBoard(game, 0); }},
                                    {"undo", UndoMove},
                                    {"restart", RestartBoard}};
    struct Marks {
        const char* name;
        bool pick;
        bool hint;
    };
    const Marks marks[] = {
        {"a pending pick", true, false}, {"hint marks", false, true}, {"both", true, true}};

    for (const Operation& operation : operations) {
        for (const Marks& m : marks) {
            SCOPED_TRACE(std::string(operation.name) + " with " + m.name);
            TestGameWith<StdRandomSource> t(7);
            SetUpBoard(t.board, 3, kBoard);
            Press(t.game, 0, 1);
            if (m.hint) {
                ShowHintPair(t.game);
                ASSERT_EQ(Marked(t.window, &FakeBlock::underline).size(), 2u);
            }
            if (m.pick) {
                PickBlock(t.game, kPendingPick);
                ASSERT_THAT(Marked(t.window, &FakeBlock::italic), ElementsAre(kPendingPick));
            }

            operation.run(t.game);
            EXPECT_THAT(Marked(t.window, &FakeBlock::italic), IsEmpty());
            EXPECT_THAT(Marked(t.window, &FakeBlock::underline), IsEmpty());
            EXPECT_EQ(t.board.pickCount, 0);

            const auto pair = PlayablePair(t.board);
            ASSERT_TRUE(pair.has_value());
            const Int16 moveCounter = t.board.moveCounter;
            PickBlock(t.game, pair->first);
            EXPECT_EQ(t.board.pickCount, 1);
            EXPECT_THAT(Marked(t.window, &FakeBlock::italic), ElementsAre(pair->first));
            PickBlock(t.game, pair->second);
            EXPECT_EQ(t.board.moveCounter, moveCounter + 1);
            EXPECT_THAT(Marked(t.window, &FakeBlock::italic), IsEmpty());
        }
    }
}

}  // namespace
