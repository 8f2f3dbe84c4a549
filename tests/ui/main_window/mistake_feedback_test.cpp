// Explaining a withdrawn pick: off at first and then invisible, on from the help menu and
// remembered, the texts for each kind of pick, where the text stands, and that a game played
// with it is not ranked.
#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>
#include <map>
#include <optional>

#include "tests/support/clearing_moves.h"
#include "tests/support/timer_firing.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/record/record_fixture.h"
#include "ui/wall/mistake_feedback.h"

using ::testing::SizeIs;

namespace {

// Up column 0: 3x+2x | 4x-x | 6x | x+2+7x | 3x+2x again; up column 1: 5x | 2x×3 | 8x+2 |
// 5x again; up column 2: 3x | 2x-6+4x | 6x-6 | x+3x | 4x (x+3x's); up column 3:
// 12x÷(-3) | 4x | 8x÷2 | -4x | -6x, whose 2x×(-3) stands nowhere.
const std::vector<std::vector<Int16>> kBoard = {
    {1, 2, -3, 7, 1}, {-1, 3, -7, -1}, {-2, 8, -8, 9, -9}, {6, -4, 4, -6, -5}};

// The blocks of NameByValue, and the groups 6..9 it does not name.
std::u16string Named(int c, int r, Int16 tag) {
    static const std::map<Int16, std::u16string> more = {
        {6, u"12x÷(-3)"}, {-6, u" -4x"},  {7, u"x+2+7x"}, {-7, u" 8x+2"},
        {8, u"2x-6+4x"},  {-8, u" 6x-6"}, {9, u"x+3x"},   {-9, u" 4x"},
    };
    const auto it = more.find(tag);
    return it != more.end() ? it->second : NameByValue(c, r, tag);
}

// Groups 1, 2, 3, 4 and 6 of the board above, in cells a whole game can be cleared from.
const std::vector<std::vector<Int16>> kClearable = {{1, 2, -3}, {-1, 3}, {-2}, {6, -4, 4, -6}};

// The numbers those groups were dealt with, as what a pick means is worked out from them:
// form, A, B and C of groups 1..9.
void GiveNumbers(Board& board) {
    const Int16 numbers[][4] = {{0, 3, 2, 1}, {0, 4, -1, 2}, {2, 2, 3, 3},
                                {3, 2, 0, 4}, {2, 2, -3, 5}, {3, -3, 0, -4},
                                {1, 1, 7, 2}, {1, 2, 4, -6}, {0, 1, 3, 9}};
    for (int j = 1; j <= 9; ++j) {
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
    void Lay(const std::vector<std::vector<Int16>>& columns = kBoard) {
        DealAndLay(7, columns, GiveNumbers, Named);
    }
};

TEST_F(FeedbackTest, OffAtFirstAMistakeShowsNothing) {
    QAction* item = Action(QStringLiteral("explainMistakes"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    Lay();
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
    EXPECT_TRUE(Text()->isHidden());
}

// Every explanation says what it knows: each error an answer makes, whose answer it is when
// no error explains it, that two blocks are both expressions or both answers (two copies
// of one said once), in both languages.
TEST_F(FeedbackTest, EachKindOfPickIsExplainedInItsOwnWords) {
    Choose("helpMenu", QStringLiteral("explainMistakes"));
    Lay();
    const struct {
        const char* what;
        int first, second;
        const char* japanese;
        const char* english;
    } cases[] = {
        {"the signs turned", BlockIndex(3, 0), BlockIndex(3, 1),
         "12x÷(-3) は -4x、4x ではありません（符号）", "12x÷(-3) is -4x, not 4x (sign)"},
        {"a product added", BlockIndex(1, 1), BlockIndex(1, 0),
         "2x×3 は 6x、5x ではありません（計算の種類）", "2x×3 is 6x, not 5x (wrong operation)"},
        {"like terms combined by a wrong sign", BlockIndex(0, 1), BlockIndex(1, 0),
         "4x-x は 3x、5x ではありません（同類項）", "4x-x is 3x, not 5x (combining like terms)"},
        {"like terms combined wrongly and the constant changed", BlockIndex(0, 3), BlockIndex(2, 2),
         "x+2+7x は 8x+2、6x-6 ではありません（同類項・定数項）",
         "x+2+7x is 8x+2, not 6x-6 (combining like terms, constant term)"},
        {"like terms combined wrongly and the constant left out", BlockIndex(0, 3),
         BlockIndex(0, 2), "x+2+7x は 8x+2、6x ではありません（同類項・定数項）",
         "x+2+7x is 8x+2, not 6x (combining like terms, constant term)"},
        {"an answer of no error of algebra", BlockIndex(0, 0), BlockIndex(0, 2),
         "3x+2x は 5x、6x ではありません（6x は 2x×3 の答え）",
         "3x+2x is 5x, not 6x (6x goes with 2x×3)"},
        {"the answer pressed first", BlockIndex(0, 2), BlockIndex(0, 0),
         "3x+2x は 5x、6x ではありません（6x は 2x×3 の答え）",
         "3x+2x is 5x, not 6x (6x goes with 2x×3)"},
        {"an answer whose expression is gone", BlockIndex(0, 0), BlockIndex(3, 4),
         "3x+2x は 5x、-6x ではありません（この二つは組になりません）",
         "3x+2x is 5x, not -6x (these two do not go together)"},
        {"another group's answer of the expression's value", BlockIndex(2, 3), BlockIndex(3, 1),
         "x+3x は 4x ですが、この 4x は 8x÷2 の答えです", "x+3x is 4x, but this 4x goes with 8x÷2"},
        {"two expressions", BlockIndex(0, 0), BlockIndex(0, 1),
         "どちらも式です（3x+2x は 5x、4x-x は 3x）",
         "Both are expressions (3x+2x is 5x, 4x-x is 3x)"},
        {"two copies of one expression", BlockIndex(0, 0), BlockIndex(0, 4),
         "どちらも式です（3x+2x は 5x）", "Both are expressions (3x+2x is 5x)"},
        {"two answers", BlockIndex(1, 0), BlockIndex(0, 2), "5x と 6x はどちらも答えです",
         "5x and 6x are both answers"},
        {"two copies of one answer", BlockIndex(1, 0), BlockIndex(1, 3), "どちらも答えの 5x です",
         "Both are the answer 5x"},
        {"a right pair out of line", BlockIndex(0, 1), BlockIndex(2, 0), "並んでいません",
         "They are not in line"},
    };
    for (Language language : {Language::Japanese, Language::English}) {
        ScopedLanguage shown(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " (" + LanguageCode(language) + ")");
            PressPair(c.first, c.second);
            EXPECT_TRUE(Text()->isVisible());
            EXPECT_EQ(Text()->text().toStdString(),
                      InLanguage(language, c.japanese, c.english).toStdString());
            EXPECT_FALSE(Text()->text().contains(QStringLiteral("その他")));
            EXPECT_FALSE(Text()->text().contains(QStringLiteral("other")));
        }
        const QString last = Text()->text();
        PressPair(BlockIndex(0, 0), BlockIndex(0, 0));  // the same block twice says nothing new
        EXPECT_EQ(Text()->text(), last);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The record keeps one error for each mistake, the first that fits, whatever the
// explanation named besides it.
TEST_F(FeedbackTest, TheRecordKeepsTheFirstErrorOfAPickThatMakesTwo) {
    Choose("helpMenu", QStringLiteral("explainMistakes"));
    Lay();
    PressPair(BlockIndex(0, 3), BlockIndex(2, 2));
    ASSERT_TRUE(Text()->text().contains(QStringLiteral("同類項・定数項")));
    const std::vector<MistakeRow> mistakes = Mistakes();
    ASSERT_THAT(mistakes, SizeIs(1));
    EXPECT_EQ(mistakes[0].error, PickError::Combine);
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
        Lay(kClearable);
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
