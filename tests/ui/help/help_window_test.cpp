// The help window: modeless, made once on the first "説明", put away and shown again as it was;
// its texts in one comma, the names of the tools never broken, every last line whole.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>

#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/help/help_label.h"
#include "ui/help/help_window.h"
#include "ui/look/japanese_font.h"

namespace {

using HelpWindowTest = MainWindowTest;

// Help() is null until the menu entry is first chosen, so the window is built on demand. The
// exposure is waited for before any geometry is read, as a window's place is only settled once it
// is on screen.
TEST_F(HelpWindowTest, OpensModelessCentredOverTheGameWithItsTexts) {
    EXPECT_EQ(mainWindow->Help(), nullptr);
    Choose("helpMenu", QStringLiteral("instructions"));
    HelpWindow* help = mainWindow->Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->windowModality(), Qt::NonModal);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Velmora　Tarnel"));
    EXPECT_EQ(help->size(), QSize(293, 346));
    EXPECT_EQ(help->palette().color(QPalette::Window), QColor(255, 255, 0));
    // Centres are whole pixels, so two windows centred on each other can still differ by rounding.
    // manhattanLength adds the sideways and downward offsets, and one pixel in all is let pass.
    EXPECT_LE((help->geometry().center() - mainWindow->geometry().center()).manhattanLength(), 1);

    // What one label must show. `place` is in the coordinates of the label's parent, not of the
    // screen, so it holds wherever the window stands.
    struct LabelCase {
        const char* name;
        QRect place;
        double pointSize;
        QColor colour;
        QString text;
    };
    const LabelCase labels[] = {
        {"title", {64, 8, 169, 36}, 19.5, QColor(0, 0, 255), QStringLiteral("ゲームの説明")},
        {"rulesText",
         {24, 48, 258, 89},
         10.5,
         Qt::black,
         QStringLiteral("　文字の式とその計算結果（答え）のブロックを探し、それぞれクリックして消す"
                        "ゲームです。ブロックは、同じ列同士、同じ行同士か、斜めに接しているもの"
                        "しか、消すことはできません。")},
        {"aimText",
         {24, 128, 257, 73},
         10.5,
         Qt::black,
         QStringLiteral("　文字の式の計算が暗算で速くできるようになる「学習ソフト」です。自分の力"
                        "にあったレベルからはじめ上級を目指しましょう。また、初級から上級で、サー"
                        "チを使わず速くクリアすると、名前が残せます。")},
        {"toolsText",
         {24, 208, 257, 97},
         10.5,
         Qt::black,
         QStringLiteral("　レベルは、「練習」「初級」「中級」「上級」とあります。式の形は「-3x+2x」"
                        "「5x+7-3x」「2x×3」「12x÷3」「すべて」を選択できます。便利な機能として、同"
                        "じ画面を繰り返す「再開」、消せるブロックを表示させる「サーチ」、１つ前に消"
                        "したブロックを元に戻す「１つ前」があります。")},
    };
    for (const LabelCase& c : labels) {
        SCOPED_TRACE(c.name);
        auto* label = help->findChild<HelpLabel*>(QLatin1String(c.name));
        ASSERT_NE(label, nullptr);
        // TextHeight counts the lines at their full pitch, not as closed up to fit, so it may pass
        // the label's height by one pixel. At an em of 14, for example, seven lines need 98 where
        // toolsText is 97 high.
        EXPECT_LE(label->TextHeight(), label->height() + 1) << "the text runs out of its box";
        EXPECT_EQ(label->geometry(), c.place);
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.pointSize);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
    auto* back = help->findChild<QPushButton*>(QStringLiteral("backButton"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), QStringLiteral("戻る"));
    EXPECT_EQ(back->geometry(), QRect(200, 312, 81, 28));
}

TEST_F(HelpWindowTest, BackEscapeAndTheFrameHideItAndExplanationShowsTheSameWindowAgain) {
    Choose("helpMenu", QStringLiteral("instructions"));
    HelpWindow* help = mainWindow->Help();
    ASSERT_NE(help, nullptr);
    // A place off the centre, so that a window centred again or built anew on the next choice
    // would be told from one merely shown again.
    const QPoint movedTo = help->pos() + QPoint(30, 20);
    help->move(movedTo);

    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("backButton")), Qt::LeftButton);
    EXPECT_TRUE(help->isHidden());
    Choose("helpMenu", QStringLiteral("instructions"));
    EXPECT_EQ(mainWindow->Help(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->pos(), movedTo);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Velmora　Tarnel"));

    // Escape, on the window or on its button, as Back does.
    for (const char* on : {"HelpWindow", "backButton"}) {
        SCOPED_TRACE(on);
        // findChild searches only below the window and never returns the window itself, so its own
        // name is compared first.
        auto* target = help->objectName() == QLatin1String(on)
                           ? static_cast<QWidget*>(help)
                           : help->findChild<QWidget*>(QLatin1String(on));
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(help->isHidden());
        // Shown again at the end of each pass, so that the next target, and the close after the
        // loop, start from a visible window.
        Choose("helpMenu", QStringLiteral("instructions"));
        EXPECT_TRUE(help->isVisible());
    }

    // `help` is used after the close, so closing must only hide the window: one deleted on close
    // would leave the pointer dangling.
    EXPECT_TRUE(help->close());
    EXPECT_TRUE(help->isHidden());
    Choose("helpMenu", QStringLiteral("instructions"));
    EXPECT_EQ(mainWindow->Help(), help);
    EXPECT_TRUE(help->isVisible());
    // Chosen while shown, it stays shown.
    Choose("helpMenu", QStringLiteral("instructions"));
    EXPECT_TRUE(help->isVisible());
    // Checked last, so that it covers every way of hiding used above: the button, Escape on both
    // targets and the close.
    EXPECT_EQ(exits, 0);
}

// The lines as drawn, one to a line of the string.
QString Drawn(const HelpLabel& label) {
    QStringList lines;
    for (const HelpLabel::Line& line : label.Lines())
        lines.append(line.text);
    // The help texts hold no newline of their own, so each one in the result marks the end of a
    // drawn line, and removing them gives the text back.
    return lines.join(QLatin1Char('\n'));
}

// Whether some line ends inside `word`.
bool Broken(const QString& drawn, const QString& word) {
    // Tries each place inside the word: for サーチ, "サ\nーチ" and then "サー\nチ". A line ending just
    // before or just after the word does not count, and a word of one letter is never broken.
    for (qsizetype k = 1; k < word.size(); ++k) {
        if (drawn.contains(word.left(k) + QLatin1Char('\n') + word.mid(k)))
            return true;
    }
    return false;
}

TEST_F(HelpWindowTest, TextsUseOneCommaAndNeverBreakTheToolsNames) {
    Choose("helpMenu", QStringLiteral("instructions"));
    HelpWindow* help = mainWindow->Help();
    ASSERT_NE(help, nullptr);
    for (const char* name : {"rulesText", "aimText", "toolsText"}) {
        SCOPED_TRACE(name);
        auto* label = help->findChild<HelpLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().contains(QChar(u'，')));
        const QString drawn = Drawn(*label);
        // Without this, a layout that dropped letters could pass the check below, since a tool's
        // name missing from the lines is not found broken either.
        EXPECT_EQ(QString(drawn).remove(QLatin1Char('\n')), label->text()) << "letters lost";
        for (const QString& tool :
             {QStringLiteral("サーチ"), QStringLiteral("１つ前"), QStringLiteral("再開")})
            EXPECT_FALSE(Broken(drawn, tool)) << drawn.toStdString();
    }
}

// A label on its own, in the help texts' face: `lines` lines of full-width letters.
class HelpLabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        label.setFont(JapaneseFont(10.5));
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The size of the font really in use, in pixels, which can differ from the one asked for.
        // Every width and height in these tests is a multiple of it.
        em = QFontInfo(label.font()).pixelSize();
    }
    void Fill(int lines, int height) {
        label.setText(QString(lines * 10, QChar(u'あ')));
        // Ten letters fit to a line and an eleventh does not, with half an em to spare for
        // rounding: at an em of 14 the width is 147, ten letters take 140 and eleven 154.
        label.resize(10 * em + em / 2, height);
    }

    HelpLabel label;
    int em = 0;
};

// Where the lowest letters of a line with `baseline` end.
qreal InkBottom(const HelpLabel& label, const HelpLabel::Line& line) {
    // boundingRect is measured from the baseline, with positive values below it, so adding the
    // baseline gives a place in the label.
    return line.baseline + QFontMetricsF(label.font()).boundingRect(line.text).bottom();
}

TEST_F(HelpLabelTest, LinesStandOneEmApartAndComeCloserOnlyToShowTheLastWhole) {
    Fill(5, 10 * em);
    // Measured with twice the height needed, so the lines are not closed up. The heights below are
    // taken from this: if it is 68.4, they are 69, which just holds it, then 68 and 66.
    const qreal lastInk = InkBottom(label, label.Lines().back());  // one em a line
    const struct {
        const char* what;
        int height;
    } cases[] = {{"room to spare", 6 * em},
                 {"just room", static_cast<int>(std::floor(lastInk)) + 1},
                 {"a pixel short", static_cast<int>(std::floor(lastInk))},
                 {"three pixels short", static_cast<int>(std::floor(lastInk)) - 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(5, c.height);
        const QList<HelpLabel::Line> lines = label.Lines();
        ASSERT_EQ(lines.size(), 5);
        // The height asked for stays the same however closely the lines are drawn.
        EXPECT_EQ(label.TextHeight(), 5 * em);
        EXPECT_EQ(lines.front().top, 0);
        const bool fits = lastInk < c.height;
        for (int i = 1; i < lines.size(); ++i) {
            const qreal pitch = lines[i].top - lines[i - 1].top;
            EXPECT_EQ(lines[i].top, std::round(lines[i].top)) << "between pixels";
            if (fits)
                EXPECT_EQ(pitch, em) << i;
            else
                EXPECT_GE(pitch, em - 1) << i;
        }
        EXPECT_LT(InkBottom(label, lines.back()), c.height) << "the last line is cut";
        if (!fits) {
            // With the line above, this pins the last line's ink to the label's bottom pixel. From
            // 68.4 in a height of 66, closing up by three gives 65.4, which passes; two would
            // leave it cut and four would be closer than needed.
            EXPECT_GE(InkBottom(label, lines.back()), c.height - 1) << "drawn closer than needed";
        }
    }
}

// Nor is the bracket that opens it left at a line's end.
TEST_F(HelpLabelTest, AWordKeptWholeIsNeverBrokenAtAnyWidth) {
    const QString word = QStringLiteral("サーチ");
    label.setText(QStringLiteral("ああああサーチああああ「サーチ」あああ"));
    // Set once any width breaks the word while nothing is kept whole; it shows that the widths
    // tried really put KeepWhole to work.
    bool brokenWithout = false;
    // From the width of 「サーチ」, the narrowest that can hold it.
    for (int width = 5 * em; width <= 12 * em; ++width) {
        label.resize(width, 10 * em);
        // Cleared at each width, because the same label still has the word from the pass before.
        label.KeepWhole({});
        brokenWithout = brokenWithout || Broken(Drawn(label), word);
        label.KeepWhole({word});
        EXPECT_FALSE(Broken(Drawn(label), word)) << width;
        EXPECT_FALSE(Drawn(label).contains(QStringLiteral("「\n"))) << width;
        EXPECT_EQ(Drawn(label).remove(QLatin1Char('\n')), label.text());
    }
    EXPECT_TRUE(brokenWithout) << "no width breaks the word: the case shows nothing";
}

}  // namespace
