// Explaining a withdrawn pick: off at first and then invisible, on from the help menu and
// remembered, the texts for each kind of pick, where the text stands, and that a game played
// with it is not ranked.
#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>
#include <optional>

#include "tests/support/clearing_moves.h"
#include "tests/support/timer_firing.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/record/record_fixture.h"
#include "ui/wall/mistake_feedback.h"

using ::testing::SizeIs;

namespace {

// 3x+2x | 4x-x | 6x up column 0; 5x | 2x×3 up column 1; 3x at the bottom of column 2;
// 12x÷(-3) | 4x | 8x÷2 | -4x up column 3.
const std::vector<std::vector<Int16>> kBoard = {{1, 2, -3}, {-1, 3}, {-2}, {6, -4, 4, -6}};

// The blocks of NameByValue, and 12x÷(-3) and its answer as group 6.
std::u16string Named(int c, int r, Int16 tag) {
    if (std::abs(tag) == 6)
        return tag > 0 ? u"12x÷(-3)" : u"-4x";
    return NameByValue(c, r, tag);
}

// The numbers those groups were dealt with, as what a pick means is worked out from them:
// form, A, B and C of groups 1..6 (5 stands nowhere).
void GiveNumbers(Board& board) {
    const Int16 numbers[][4] = {{0, 3, 2, 1}, {0, 4, -1, 2}, {2, 2, 3, 3},
                                {3, 2, 0, 4}, {0, 1, 1, 5},  {3, -3, 0, -4}};
    for (int j = 1; j <= 6; ++j) {
        const Int16* n = numbers[j - 1];
        board.groupForm[j] = n[0];
        board.groupA[j] = n[1];
        board.groupB[j] = n[2];
        board.groupConstant[j] = n[3];
    }
}

class FeedbackTest : public RecordTest {
  public:
    QLabel* Text() const {
        return mainWindow->findChild<QLabel*>(QStringLiteral("mistakeFeedback"));
    }
    // The hand-made board over a real deal, its blocks saying what they are worth.
    void Lay(Int16 rows = 7) { DealAndLay(rows, kBoard, GiveNumbers, Named); }
};

TEST_F(FeedbackTest, OffAtFirstAMistakeShowsNothing) {
    QAction* item = Action(QStringLiteral("explainMistakes"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    Lay();
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
    EXPECT_TRUE(Text()->isHidden());
}

TEST_F(FeedbackTest, EachKindOfPickIsExplainedInItsOwnWords) {
    Choose("helpMenu", QStringLiteral("explainMistakes"));
    Lay();
    const struct {
        const char* what;
        int first, second;
        QString text;
    } cases[] = {
        {"an answer of no error of algebra", BlockIndex(0, 0), BlockIndex(0, 2),
         QStringLiteral("3x+2x は 5x、6x ではありません（その他）")},
        {"the answer pressed first", BlockIndex(0, 2), BlockIndex(0, 0),
         QStringLiteral("3x+2x は 5x、6x ではありません（その他）")},
        {"the signs turned", BlockIndex(3, 0), BlockIndex(3, 1),
         QStringLiteral("12x÷(-3) は -4x、4x ではありません（符号）")},
        {"a product added", BlockIndex(1, 1), BlockIndex(1, 0),
         QStringLiteral("2x×3 は 6x、5x ではありません（計算の種類）")},
        {"like terms combined by a wrong sign", BlockIndex(0, 1), BlockIndex(1, 0),
         QStringLiteral("4x-x は 3x、5x ではありません（同類項）")},
        {"two expressions", BlockIndex(0, 0), BlockIndex(0, 1),
         QStringLiteral("3x+2x は 5x、4x-x は 3x です")},
        {"two answers", BlockIndex(1, 0), BlockIndex(0, 2),
         QStringLiteral("5x と 6x はどちらも答えです")},
        {"a right pair out of line", BlockIndex(0, 1), BlockIndex(2, 0),
         QStringLiteral("並んでいません")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PressPair(c.first, c.second);
        EXPECT_TRUE(Text()->isVisible());
        EXPECT_EQ(Text()->text(), c.text);
    }
    PressPair(BlockIndex(0, 0), BlockIndex(0, 0));  // the same block twice says nothing new
    EXPECT_EQ(Text()->text(), QStringLiteral("並んでいません"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// At every level and factor the explanation is drawn at the size of the block texts and
// covers no block: on the green above the wall, or where the tallest wall leaves too
// little of it, in a band of its own over the button strip.
TEST_F(FeedbackTest, TheTextHasTheBlocksSizeAndCoversNoBlockAtEveryLevel) {
    Choose("helpMenu", QStringLiteral("explainMistakes"));
    for (double factor : {0.75, 1.0, 2.0}) {
        SetClientFactor(factor);
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(testing::Message() << "factor " << factor << ", level " << level);
            Choose("levelMenu", QStringLiteral("level_%1").arg(level));
            QTest::mouseClick(Button("startButton"), Qt::LeftButton);  // a full wall dealt
            PressPair(BlockIndex(0, 0), BlockIndex(2, 1));             // never in line
            ASSERT_TRUE(Text()->isVisible());
            const QRect place = Text()->geometry();
            const QFont font = Text()->font();
            EXPECT_DOUBLE_EQ(font.pointSizeF(), ScaledPointSize(15.75, factor));
            EXPECT_GE(place.height(), QFontMetrics(font).height()) << "the line is cut";
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(Text()->text()), place.width());
            EXPECT_TRUE(mainWindow->centralWidget()->rect().contains(place));
            for (int k = 0; k < 60; ++k) {
                if (Block(k)->isVisible()) {
                    EXPECT_FALSE(Block(k)->geometry().intersects(place)) << "over block " << k;
                }
            }
            const bool overStrip = place.intersects(Button("startButton")->geometry());
            EXPECT_EQ(overStrip, level == 3);
            EXPECT_EQ(Text()->autoFillBackground(), overStrip)
                << "yellow over the buttons is not read";
        }
    }
}

// The band over the strip takes a click on it and goes, so that a click meant for it does
// not press a button that cannot be seen.
TEST_F(FeedbackTest, AClickOnTheBandOverTheStripPutsItAway) {
    Choose("helpMenu", QStringLiteral("explainMistakes"));
    Choose("levelMenu", QStringLiteral("level_3"));
    PressPair(BlockIndex(0, 0), BlockIndex(2, 1));
    ASSERT_TRUE(Text()->isVisible());
    const QPoint exit = Button("exitButton")->geometry().center();
    ASSERT_TRUE(Text()->geometry().contains(exit));
    QTest::mouseClick(Text(), Qt::LeftButton, Qt::NoModifier, Text()->mapFromParent(exit));
    EXPECT_TRUE(Text()->isHidden());
    EXPECT_EQ(exits, 0);
}

TEST_F(FeedbackTest, TheTextGoesAfterTwoSeconds) {
    Choose("helpMenu", QStringLiteral("explainMistakes"));
    Lay();
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
    EXPECT_TRUE(Text()->isVisible());
    auto* timer = mainWindow->findChild<QTimer*>(QStringLiteral("mistakeFeedbackTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 2000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Text()->isVisible()) << "gone before its time";
    EXPECT_TRUE(FireTimer(timer));
    EXPECT_TRUE(Text()->isHidden());
}

TEST_F(FeedbackTest, TheChoiceIsRememberedAndTurningItOffStopsTheText) {
    Choose("helpMenu", QStringLiteral("explainMistakes"));
    EXPECT_TRUE(settings->value("help/explainMistakes").toBool());
    Renew();
    EXPECT_TRUE(Action(QStringLiteral("explainMistakes"))->isChecked());
    Lay();
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
    EXPECT_TRUE(Text()->isVisible());
    Choose("helpMenu", QStringLiteral("explainMistakes"));
    EXPECT_TRUE(Text()->isHidden());
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
    EXPECT_TRUE(Text()->isHidden());
    Renew();
    EXPECT_FALSE(Action(QStringLiteral("explainMistakes"))->isChecked());
}

// Like Search: a game played with the explanations on, or turned on during it, takes no
// place in either list, and the results window says why.
TEST_F(FeedbackTest, AGamePlayedWithItIsNotRankedAndTheResultsWindowSaysSo) {
    for (bool beforeTheDeal : {true, false}) {
        SCOPED_TRACE(beforeTheDeal ? "on before the deal" : "turned on during the game");
        Renew();
        QFile::remove(HistoryPath());
        if (beforeTheDeal)
            Choose("helpMenu", QStringLiteral("explainMistakes"));
        Lay();
        if (!beforeTheDeal)
            Choose("helpMenu", QStringLiteral("explainMistakes"));
        QString note;
        bool nameBox = true;
        bool noteFits = false;
        ModalAnswerer answerer;
        answerer.whileOpen = [&](QWidget& modal) {
            auto* label = modal.findChild<QLabel*>(QStringLiteral("namePrompt"));
            if (label == nullptr)
                return;  // the congratulation
            note = label->isVisible() ? label->text() : QString();
            noteFits = QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                       label->contentsRect().width();
            nameBox = modal.findChild<QLineEdit*>(QStringLiteral("nameBox"))->isVisible();
        };
        time.now += 50;
        mainWindow->Tick();
        const std::optional<Moves> moves = ClearingMoves(mainWindow->board());
        ASSERT_TRUE(moves.has_value());
        for (const auto& [a, b] : *moves)
            PressPair(a, b);
        ASSERT_THAT(answerer.seen, SizeIs(2));
        EXPECT_EQ(note, MistakeFeedback::NotRankedNote());
        EXPECT_TRUE(noteFits);
        EXPECT_FALSE(nameBox);
        EXPECT_EQ(mainWindow->Results().PersonalBests()[Category(2, 0)][0], 3600);
        const std::vector<GameRow> games = Games();
        ASSERT_THAT(games, SizeIs(1));
        EXPECT_TRUE(games[0].feedbackOn);
        EXPECT_FALSE(games[0].ranked);
        EXPECT_FALSE(games[0].searchUsed);
    }
}

}  // namespace
