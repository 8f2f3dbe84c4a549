// A whole practice game played on the real window: the test reads the board, works out an
// order of pairs that clears it, and presses the blocks as a player would.
#include <QTimer>
#include <optional>

#include "core/pick_block.h"
#include "core/undo_restart.h"
#include "tests/support/clearing_moves.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using WholeGameTest = Form1Test;
TEST_F(WholeGameTest, APracticeGamePlayedByPressesEndsInTheCongratulation) {
    Choose("m2", QStringLiteral("kyu_0"));
    std::optional<Moves> moves = ClearingMoves(form->board(), module1);
    for (int deal = 0; !moves && deal < 20; ++deal) {
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        moves = ClearingMoves(form->board(), module1);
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
