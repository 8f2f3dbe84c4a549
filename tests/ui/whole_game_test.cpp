// A whole practice game played on the real window: the test reads the board, works out an
// order of pairs that clears it, and presses the blocks as a player would.
#include <QTimer>
#include <optional>

#include "core/pick_block.h"
#include "core/undo_restart.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using WholeGameTest = Form1Test;
using Moves = std::vector<std::pair<Int16, Int16>>;

bool Aligned(int a, int b) {
    const int dc = std::abs(ColumnOf(a) - ColumnOf(b));
    const int dr = std::abs(RowOf(a) - RowOf(b));
    return dc == 0 || dr == 0 || (dc == 1 && dr == 1);
}

bool Cleared(const Board& board) {
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r < board.rows; ++r)
            if (board.tagGrid[c][r] != EMPTY)
                return false;
    return true;
}

// Depth-first over the pairs the rules allow, on a copy of the board played by the rules
// themselves; undo takes a dead end back.
bool FindClearingMoves(TestGame& g, Moves& moves) {
    if (Cleared(g.board))
        return true;
    for (int a = 0; a < 60; ++a) {
        for (int b = a + 1; b < 60; ++b) {
            const Int16 ta = g.board.tagGrid[ColumnOf(a)][RowOf(a)];
            const Int16 tb = g.board.tagGrid[ColumnOf(b)][RowOf(b)];
            if (RowOf(a) >= g.board.rows || RowOf(b) >= g.board.rows || ta == EMPTY ||
                ta + tb != 0 || !Aligned(a, b))
                continue;
            PickBlock(g.game, static_cast<Int16>(a));
            PickBlock(g.game, static_cast<Int16>(b));
            moves.emplace_back(a, b);
            if (FindClearingMoves(g, moves))
                return true;
            moves.pop_back();
            UndoMove(g.game);
        }
    }
    return false;
}

std::optional<Moves> ClearingMoves(const Form1& form, const Module1& module1) {
    TestGame g;
    g.board = form.board();
    g.module1 = module1;
    Moves moves;
    if (FindClearingMoves(g, moves))
        return moves;
    return std::nullopt;
}

TEST_F(WholeGameTest, APracticeGamePlayedByPressesEndsInTheCongratulation) {
    Choose("m2", QStringLiteral("kyu_0"));
    std::optional<Moves> moves = ClearingMoves(*form, module1);
    for (int deal = 0; !moves && deal < 20; ++deal) {
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        moves = ClearingMoves(*form, module1);
    }
    ASSERT_TRUE(moves.has_value()) << "no practice deal in 20 could be cleared";
    ASSERT_EQ(moves->size(), 6u);

    ModalAnswerer answerer;
    time.now += 30;
    for (const auto& [a, b] : *moves) {
        ASSERT_FALSE(Block(a)->isHidden());
        ASSERT_FALSE(Block(b)->isHidden());
        Press(a, Qt::LeftButton);
        Press(b, Qt::RightButton);
    }
    ASSERT_EQ(answerer.seen.size(), 1u);
    const SeenModal& box = answerer.seen[0];
    EXPECT_EQ(box.className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(box.text, QStringLiteral("おめでとう"));
    EXPECT_EQ(box.title, QStringLiteral("いい"));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_TRUE(box.okButton);
    for (int k = 0; k < 60; ++k)
        EXPECT_TRUE(Block(k)->isHidden()) << k;
    EXPECT_FALSE(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    EXPECT_EQ(module1.resultSeconds, 0);  // practice games are not ranked
    EXPECT_FALSE(Offered("m1", "m1b"));
}

}  // namespace
