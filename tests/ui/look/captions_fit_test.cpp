// Every text the main, help and results windows can show fits the room its control gives
// it, measured in the real Japanese face with the control's own font, in both languages and
// at every factor.
#include <QFontInfo>
#include <QLabel>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/board/deal_choices.h"
#include "core/board/names.h"
#include "generator/deal/block_texts.h"
#include "ranking/shift_jis_name.h"
#include "tests/support/hand_made_board.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/look/caption_room.h"
#include "ui/help/help_window.h"
#include "ui/look/view_scale.h"
#include "ui/wall/board_number_view.h"
#include "ui/wall/mistake_feedback.h"

namespace {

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

}  // namespace
