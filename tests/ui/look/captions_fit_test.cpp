// Every text the main, help and results windows can show fits the room its control gives
// it, measured in the real Japanese face with the control's own font; a text that cannot
// fit at the design size is shown smaller on that control alone.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "core/board/deal_choices.h"
#include "core/board/names.h"
#include "generator/deal/block_texts.h"
#include "play/results/results_service.h"
#include "ranking/shift_jis_name.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/hand_made_board.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/help/help_window.h"
#include "ui/look/japanese_font.h"
#include "ui/look/view_scale.h"
#include "ui/results/results_window.h"
#include "ui/wall/board_number_view.h"
#include "ui/wall/mistake_feedback.h"

namespace {

// The width a control gives its text: a label inside its contents and margin, a button
// inside its style's contents rectangle less the style's margin around a caption, and a
// gap on each side of an eighth of the caption's line: a caption closer to the frame than
// that looks as if it ran into it.
int Room(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().width() - 2 * label->margin();
    const auto& button = static_cast<const QPushButton&>(control);
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle* style = button.style();
    const int gap = static_cast<int>(std::ceil(QFontMetrics(button.font()).height() / 8.0));
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() -
           style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) - 2 * gap;
}

// The text as it takes room: blanks after a left-aligned label's text show nothing (names
// come from the file padded with them), while a centred text is centred with its blanks.
QString TextOf(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr)
        return static_cast<const QPushButton&>(control).text();
    QString text = label->text();
    if (label->alignment() & Qt::AlignLeft) {
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
    }
    return text;
}

int Width(const QFont& font, const QString& text) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft | Qt::TextSingleLine, text)
        .width();
}

// Always the same draw, to pick one arrangement of a form-1 or form-2 expression.
class FixedDraw : public RandomSource {
  public:
    explicit FixedDraw(double r) : r_(r) {}
    double NextDraw() override { return r_; }

  private:
    double r_;
};

struct BlockTexts {
    std::set<std::u16string> expressions, answers;
};

// Every tidied text a deal can put on a block: all forms, every number of the wide range
// (the narrow one lies inside it), every arrangement.
BlockTexts EveryBlockText() {
    BlockTexts texts;
    const double arrangements[] = {0.0, 0.5, 0.9};  // below 0.3, 0.3-0.7 and 0.7 up; 0.5 up
    for (Int16 form = 0; form <= 3; ++form) {
        for (Int16 a = -15; a <= 15; ++a) {
            for (Int16 b = -15; b <= 15; ++b) {
                for (Int16 c = -15; c <= 15; ++c) {
                    if (a == 0 || b == 0 || c == 0)
                        continue;
                    for (double r : arrangements) {
                        FixedDraw draw(r);
                        std::u16string e = MakeExpressionText(form, a, b, c, draw);
                        NormalizeTerms(e, form);
                        texts.expressions.insert(e);
                    }
                    std::u16string answer = MakeAnswerText(form, a, b, c);
                    NormalizeTerms(answer, form);
                    texts.answers.insert(answer);
                }
            }
        }
    }
    return texts;
}

// The widest character of the face among the given ranges.
QString WidestCharacter(const QFont& font,
                        std::initializer_list<std::pair<char16_t, char16_t>> ranges) {
    const QFontMetrics metrics(font);
    QChar widest;
    int widestWidth = -1;
    for (auto [first, last] : ranges) {
        for (char16_t ch = first; ch <= last; ++ch) {
            const QChar c(ch);
            if (c.isSpace() || !metrics.inFont(c))
                continue;
            const int w = metrics.horizontalAdvance(c);
            if (w > widestWidth) {
                widestWidth = w;
                widest = c;
            }
        }
    }
    return QString(widest);
}

// The widest names a ranking record can hold: ten single-byte or five double-byte characters
// of Shift-JIS, and the wide letters a player types most.
QStringList WidestNames(const QFont& font) {
    const QString half = WidestCharacter(font, {{u'!', u'~'}, {u'\uFF61', u'\uFF9F'}});
    const QString full = WidestCharacter(font, {{u'\u3000', u'\u30FF'},
                                                {u'\u4E00', u'\u9FFF'},
                                                {u'\uFF01', u'\uFF60'},
                                                {u'\uFFE0', u'\uFFE6'}});
    return {half.repeated(10), full.repeated(5), QStringLiteral("WWWWWWWWWW"),
            QStringLiteral("MMMMMMMMMM"), QStringLiteral("@@@@@@@@@@")};
}

// The longest pick an explanation names two errors of: -15x-15-14x, which is -29x-15, with
// 29x+14, the answer of 15x+14+14x.
std::u16string LongestPick(int, int, Int16 tag) {
    switch (tag) {
        case 1:
            return u"-15x-15-14x";
        case -1:
            return u"-29x-15";
        case 2:
            return u"15x+14+14x";
        default:
            return u"29x+14";
    }
}

ExpressionNumbers WithConstantTerm(int a, int b, int c) {
    return {1, static_cast<Int16>(a), static_cast<Int16>(b), static_cast<Int16>(c)};
}

class CaptionsFitTest : public MainWindowTest {
  protected:
    // Notes the control's text when it is wider than the control's room.
    void Measure(const QWidget* control) {
        ASSERT_NE(control, nullptr);
        const QString text = TextOf(*control);
        const int width = Width(control->font(), text);
        const int room = Room(*control);
        if (width <= room)
            return;
        if (++cutCount > 12)
            return;  // a dozen tell enough
        cuts << control->objectName().toStdString() << " \"" << text.toStdString() << "\" at "
             << control->font().pointSizeF() << " pt: " << width << " px in " << room << "\n";
    }
    template <typename W = QWidget>
    static W* Find(const QWidget& window, const QString& name) {
        return window.findChild<W*>(name);
    }
    void MeasureAll(const QWidget& window, std::initializer_list<const char*> names) {
        for (const char* name : names)
            Measure(Find(window, QLatin1String(name)));
    }

    // The results window of a category, list only or with a result to place, shown as
    // the player sees it and measured in every caption it shows.
    void MeasureResults(Int16 level, Int16 form, Int16 resultSeconds) {
        ResultsService run(rankingPath);
        ResultsWindow results(run.ShowResult({resultSeconds, 0, level, form, {}}));
        results.SetScale(factor);  // as the main window opens it
        results.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
        MeasureAll(results, {"title", "clearButton", "levelLabel", "formLabel", "ownBestHeading",
                             "resultHeading", "resultTime", "backButton"});
        for (int k = 0; k < 5; ++k)
            MeasureAll(results, {qPrintable(QStringLiteral("place_%1").arg(k)),
                                 qPrintable(QStringLiteral("name_%1").arg(k)),
                                 qPrintable(QStringLiteral("time_%1").arg(k))});
        for (int k = 0; k < 3; ++k)
            MeasureAll(results, {qPrintable(QStringLiteral("ownPlace_%1").arg(k)),
                                 qPrintable(QStringLiteral("ownTime_%1").arg(k))});
        auto* nameBox = Find<QLineEdit>(results, QStringLiteral("nameBox"));
        if (nameBox->isHidden())
            return;
        Measure(Find(results, QStringLiteral("namePrompt")));
        for (const QString& name : WidestNames(JapaneseFont(13.5))) {
            nameBox->setText(name);  // shown live in the placed row
            for (int k = 0; k < 5; ++k)
                Measure(Find(results, QStringLiteral("name_%1").arg(k)));
        }
    }

    void WriteRanking(const std::function<QByteArray(int category, int place)>& record) {
        QByteArray bytes;
        for (int category = 0; category < 15; ++category)
            for (int place = 0; place < 5; ++place)
                bytes += record(category, place);
        WriteBytes(rankingPath, bytes);
    }

    QString rankingPath = scratch.filePath(QStringLiteral("results.rnk"));
    double factor = 1.0;  // of the main window, and so of the results window
    int cutCount = 0;
    std::ostringstream cuts;
};

// The factors a window is drawn at: every step of the zoom, and a few between them that
// dragging the frame gives, where the sizes of the fonts and rooms round each their own way.
std::vector<double> EveryFactor() {
    std::vector<double> factors;
    for (double f = kSmallestFactor; f <= kLargestFactor; f += kFactorStep)
        factors.push_back(f);
    for (double f : {0.8, 1.1, 1.3})
        factors.push_back(f);
    return factors;
}

// In each language the game speaks, at every factor: the English texts must fit the
// controls designed for the Japanese ones.
class CaptionsFitAtEveryFactor : public CaptionsFitTest,
                                 public testing::WithParamInterface<std::tuple<Language, double>> {
  public:
    void SetUp() override {
        language.emplace(std::get<0>(GetParam()));
        CaptionsFitTest::SetUp();
    }
    std::optional<ScopedLanguage> language;
};

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsFitAtEveryFactor,
                         testing::Combine(testing::Values(Language::Japanese, Language::English),
                                          testing::ValuesIn(EveryFactor())),
                         [](const auto& info) {
                             const int hundredths =
                                 static_cast<int>(std::lround(std::get<1>(info.param) * 100));
                             return std::string(LanguageCode(std::get<0>(info.param))) + "_" +
                                    std::to_string(hundredths);
                         });

// The sizes of the fonts round to whole pixels, and rooms to whole pixels, each its own way.
TEST_P(CaptionsFitAtEveryFactor, EveryTextFitsItsControlInTheJapaneseFace) {
    ASSERT_EQ(QFontInfo(JapaneseFont(13.5)).family(), QStringLiteral("IPAPGothic"))
        << "the texts are measured in the face the game is shipped with";
    static const BlockTexts everyBlockText = EveryBlockText();

    struct Show {
        const char* what;
        std::function<void()> run;
    };
    const Show shows[] = {
        {"block numbers before the first deal",
         [&] {
             for (int k = 0; k < 60; ++k)
                 Measure(Block(k));
         }},
        {"every block text of every form and number, answers in bold",
         [&] {
             const BlockTexts& texts = everyBlockText;
             for (bool answer : {false, true}) {
                 Ops().SetBlockBold(0, answer);
                 for (const std::u16string& text : answer ? texts.answers : texts.expressions) {
                     Ops().SetBlockCaption(0, text);
                     Measure(Block(0));
                 }
             }
         }},
        {"start button at every level, form button for every form",
         [&] {
             Measure(Button("formButton"));  // "式の形" before the first deal
             for (int i = 0; i <= 3; ++i) {
                 Choose("levelMenu", QStringLiteral("level_%1").arg(i));
                 Measure(Button("startButton"));
             }
             for (int i = 0; i <= 4; ++i) {
                 Choose("formMenu", QStringLiteral("form_%1").arg(i));
                 Measure(Button("formButton"));
             }
             Measure(Button("exitButton"));
         }},
        {"clock at its design caption, 9:59:59 and the longest time it can count",
         [&] {
             Measure(Button("clockButton"));
             time.now = 1000;
             QTest::mouseClick(Button("startButton"), Qt::LeftButton);
             for (double elapsed : {35999.0, 2147483647.0}) {
                 time.now = 1000 + elapsed;
                 mainWindow->Tick();
                 Measure(Button("clockButton"));
             }
         }},
        {"help window",
         [&] {
             Choose("helpMenu", QStringLiteral("instructions"));
             MeasureAll(*mainWindow->Help(), {"title", "backButton"});
         }},
        {"results window of every level and form, with the widest names and times",
         [&] {
             const QStringList names = WidestNames(JapaneseFont(13.5));
             ShiftJisName field;
             const int times[] = {-32768, 32767, -1, 3600, 0};
             WriteRanking([&](int, int place) {
                 return field.Field(names[place]) + Record("", times[place]).right(2);
             });
             for (Int16 level = 1; level <= 4; ++level)
                 for (Int16 form = 0; form <= 4; ++form)
                     MeasureResults(level, form, 32767);  // the longest result a clear hands on
         }},
        {"the feedback band with the longest explanation, at every level",
         [&] {
             Choose("helpMenu", QStringLiteral("explainMistakes"));
             for (int level = 0; level <= 3; ++level) {
                 Choose("levelMenu", QStringLiteral("level_%1").arg(level));
                 Board board = mainWindow->board();
                 SetUpBoard(board, board.rows, {{1, 2}, {-2, -1}}, LongestPick);
                 SetGroupNumbers(board, 1, WithConstantTerm(-15, -14, -15));
                 SetGroupNumbers(board, 2, WithConstantTerm(15, 14, 14));
                 Session().LayBoard(board);
                 PressPair(BlockIndex(0, 0), BlockIndex(1, 0));
                 auto* band = Find<QLabel>(*mainWindow, QStringLiteral("mistakeFeedback"));
                 ASSERT_TRUE(band->text().contains(QStringLiteral("29x+14")));
                 Measure(band);
                 // Fitted by a smaller size, but never so small that the pupil cannot read it.
                 if (band->font().pointSizeF() < 0.75 * ScaledPointSize(15.75, factor)) {
                     ++cutCount;
                     cuts << "mistakeFeedback \"" << band->text().toStdString() << "\" at "
                          << band->font().pointSizeF() << " pt\n";
                 }
             }
         }},
        {"results window with each note of why a game is not ranked",
         [&] {
             for (const QString& note : {MistakeFeedback::NotRankedNote(), ReviewNotRankedNote()}) {
                 ResultsService run(rankingPath);
                 ResultsWindow results(run.ShowList(4, kMixedForm, 0));
                 results.SetScale(factor);
                 results.ShowNote(note);
                 results.show();
                 ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
                 Measure(Find(results, QStringLiteral("namePrompt")));
             }
         }},
        {"results window asking for a name at every place, names typed live",
         [&] {
             WriteRanking([](int, int place) { return Record("A", 100 * (place + 1)); });
             for (int place = 0; place < 5; ++place)
                 MeasureResults(3, 1, static_cast<Int16>(50 + 100 * place));
         }},
    };
    factor = std::get<1>(GetParam());
    SetClientFactor(factor);
    for (const Show& show : shows) {
        SCOPED_TRACE(show.what);
        cutCount = 0;
        cuts.str({});
        show.run();
        EXPECT_EQ(cutCount, 0) << "texts cut:\n" << cuts.str();
    }
}

// Only a text too wide at the design size changes its control, and only that control: the
// next text that fits is back at the design size, and the marks keep the fitted size.
TEST_F(CaptionsFitTest, ABlockShowsOnlyATooWideTextSmaller) {
    struct Case {
        const char* text;
        bool answer;
        bool designSize;
    };
    const Case cases[] = {
        {" 0", false, true},     {"-195x÷(-13)　", false, false},
        {"-3x+2x", false, true}, {" 10x+10x+15　", false, false},
        {"-225x", true, true},
    };
    BlockButton* block = Block(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ops().SetBlockBold(0, c.answer);
        Ops().SetBlockCaption(0, QString::fromUtf8(c.text).toStdU16String());
        EXPECT_EQ(block->font().pointSizeF() == 15.75, c.designSize) << block->font().pointSizeF();
        EXPECT_EQ(block->font().bold(), c.answer);
        EXPECT_LE(Width(block->font(), block->text()), Room(*block));
        const double fitted = block->font().pointSizeF();
        Ops().SetBlockItalic(0, true);
        EXPECT_DOUBLE_EQ(block->font().pointSizeF(), fitted);
        EXPECT_TRUE(block->font().italic());
        Ops().SetBlockItalic(0, false);
    }
    EXPECT_DOUBLE_EQ(Block(1)->font().pointSizeF(), 15.75) << "the other blocks keep theirs";
}

TEST_F(CaptionsFitTest, TheClockIsShownSmallerOnlyPastWhatFitsAtItsDesignSize) {
    time.now = 1000;
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    QPushButton* clock = Button("clockButton");
    const QRect place = clock->geometry();
    // Up to 99:59:59 at the design size, from 100 hours smaller, and back once it is short.
    for (double elapsed : {35999.0, 359999.0, 360000.0, 2147483647.0, 65.0}) {
        SCOPED_TRACE(elapsed);
        time.now = 1000 + elapsed;
        mainWindow->Tick();
        EXPECT_EQ(clock->font().pointSizeF() == 14.25, elapsed < 360000)
            << clock->text().toStdString();
        EXPECT_LE(Width(clock->font(), clock->text()), Room(*clock));
        EXPECT_EQ(clock->geometry(), place);
    }
}

// formLabel keeps its designed 65 x 25 pixels wherever the form's name fits, and grows by the
// same amount on both sides, in its row, where it does not.
TEST_F(CaptionsFitTest, TheResultsWindowWidensTheFormLabelAboutItsCentre) {
    const QRect design(128, 40, 65, 25);
    for (Int16 form = 0; form <= 4; ++form) {
        SCOPED_TRACE(form);
        ResultsService run(rankingPath);
        ResultsWindow results(run.ShowList(2, form, 0));
        auto* formLabel = Find<QLabel>(results, QStringLiteral("formLabel"));
        EXPECT_DOUBLE_EQ(formLabel->font().pointSizeF(), 13.5);
        EXPECT_LE(Width(formLabel->font(), formLabel->text()), Room(*formLabel));
        if (form != 1) {
            EXPECT_EQ(formLabel->geometry(), design);
            continue;
        }
        EXPECT_GT(formLabel->width(), design.width());
        EXPECT_EQ(formLabel->geometry().center(), design.center());
        EXPECT_EQ(formLabel->y(), design.y());
        EXPECT_EQ(formLabel->height(), design.height());
        EXPECT_GT(formLabel->geometry().left(),
                  Find<QLabel>(results, QStringLiteral("levelLabel"))->geometry().right());
    }
}

// A name too wide for its row is smaller on the row's baseline; the rows copied from it,
// and the row once a typed name is short again, are back at the design size.
TEST_F(CaptionsFitTest, AWideNameIsShownSmallerOnItsRowsBaseline) {
    ShiftJisName field;
    const QString names[] = {QStringLiteral("WWWWWWWWWW"), QStringLiteral("ABC"),
                             QStringLiteral("ＷＷＷＷＷ"), QStringLiteral("MMMMMMMMMM"),
                             QStringLiteral("E")};
    WriteRanking([&](int, int place) {
        return field.Field(names[place]) + Record("", 100 * (place + 1)).right(2);
    });
    ResultsService run(rankingPath);
    ResultsWindow results(run.ShowResult({50, 0, 3, 1, {}}));  // takes place 1
    const QFont design = JapaneseFont(13.5);
    auto baseline = [&](const QLabel& row) {
        return row.y() + row.contentsMargins().top() + QFontMetrics(row.font()).ascent();
    };
    auto designBaseline = [&](const QLabel& row) {
        return row.y() + QFontMetrics(design).ascent();
    };
    auto row = [&](int k) { return Find<QLabel>(results, QStringLiteral("name_%1").arg(k)); };
    auto* nameBox = Find<QLineEdit>(results, QStringLiteral("nameBox"));
    struct Case {
        const char* typed;  // nullptr: as loaded
        int row;
        bool designSize;
    };
    const Case cases[] = {
        {nullptr, 0, true},  // "ここです！"
        {nullptr, 1, false}, {nullptr, 2, true},       {nullptr, 3, true},
        {nullptr, 4, false}, {"@@@@@@@@@@", 0, false}, {"@@@", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.typed ? c.typed : "loaded") << " row " << c.row);
        if (c.typed != nullptr)
            nameBox->setText(QString::fromUtf8(c.typed));
        const QLabel& label = *row(c.row);
        EXPECT_EQ(label.font().pointSizeF() == 13.5, c.designSize) << label.font().pointSizeF();
        EXPECT_LE(Width(label.font(), TextOf(label)), Room(label));
        EXPECT_EQ(baseline(label), designBaseline(label));
        EXPECT_EQ(label.geometry(), QRect(64, 80 + 30 * c.row, 113, 25));
    }
}

}  // namespace
