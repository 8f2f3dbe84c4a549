// Every name the game gives its own things, in each language it speaks: each level, ending,
// withdrawn pick, kind of expression and error in Japanese and in an English of its own,
// the forms of expression reading the same in both, and what the game does not know shown
// as it is.
#include "texts/game_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/ui/language/language_fixture.h"
#include "texts/core_texts.h"
#include "texts/time_text.h"

namespace {

// Runs one table of calls to the text functions once per language and compares each result with
// the wording expected in that language. SetUp puts the parameter's language in place before the
// body runs, and the body takes the same parameter to choose the expected column, so the two
// agree. The table is written by hand, not derived from the enums: a new level, ending, kind or
// error goes unchecked until it gets a row.
class GameWordsTest : public testing::TestWithParam<Language> {
  protected:
    // The language has to be set before the body, since calls such as LevelText(2) take no
    // language argument.
    void SetUp() override { language_.emplace(GetParam()); }

  private:
    // Optional because the object is built in SetUp, from the parameter. As a member it outlives
    // the body, so the language holds for every row; a local in SetUp would be gone before the
    // first one.
    std::optional<ScopedLanguage> language_;
};

// The expectations do not stop the loop, so one run reports each wrong word. Numbers just outside
// a range are rows too: levels 0 and 5 around 1 to 4, forms -1 and 5 around 0 to 4, each expected
// back as its digits.
TEST_P(GameWordsTest, EveryNameInTheLanguageShown) {
    const struct {
        // Printed when the row fails, to tell apart rows that expect the same word, such as "like"
        // and "combine" in Japanese.
        std::string what;
        // Called in the loop, once per row. The lambdas give functions with different argument
        // types one signature. For TimeText(3725), 3600 + 2 × 60 + 5 seconds gives "1:02:05".
        std::function<QString()> text;
        // Equal to the English column where the text must not change with the language, as for
        // "2x×3".
        const char* japanese;
        const char* english;
    } cases[] = {
        {"level 1", [] { return LevelText(1); }, "練習", "Practice"},
        {"level 2", [] { return LevelText(2); }, "初級", "Easy"},
        {"level 3", [] { return LevelText(3); }, "中級", "Normal"},
        {"level 4", [] { return LevelText(4); }, "上級", "Hard"},
        {"unknown level 0", [] { return LevelText(0); }, "0", "0"},
        {"unknown level 5", [] { return LevelText(5); }, "5", "5"},
        {"form 0", [] { return FormText(0); }, "-3x+2x", "-3x+2x"},
        {"form 1", [] { return FormText(1); }, "5x+7-3x", "5x+7-3x"},
        {"form 2", [] { return FormText(2); }, "2x×3", "2x×3"},
        {"form 3", [] { return FormText(3); }, "12x÷3", "12x÷3"},
        {"form 4", [] { return FormText(4); }, "すべて", "All"},
        {"unknown form -1", [] { return FormText(-1); }, "-1", "-1"},
        {"unknown form 5", [] { return FormText(5); }, "5", "5"},
        {"cleared", [] { return EndingText(GameEnding::Cleared); }, "クリア", "cleared"},
        {"stuck", [] { return EndingText(GameEnding::Stuck); }, "行き詰まり", "stuck"},
        {"left for a new board", [] { return EndingText(GameEnding::NewDeal); }, "新しい盤面で中断",
         "given up for a new board"},
        {"left by closing", [] { return EndingText(GameEnding::Closed); }, "終了で中断",
         "given up by closing the game"},
        {"interrupted", [] { return EndingText(GameEnding::Interrupted); }, "中断", "interrupted"},
        {"not partners", [] { return ReasonText(PickRefusal::Tags); }, "組ではない", "not a pair"},
        {"not in line", [] { return ReasonText(PickRefusal::Position); }, "並んでいない",
         "not in line"},
        {"like", [] { return KindText(ExpressionKind::Like); }, "同類項", "like terms"},
        {"like-neg", [] { return KindText(ExpressionKind::LikeNeg); }, "同類項（負の数）",
         "like terms, negative numbers"},
        {"const", [] { return KindText(ExpressionKind::Const); }, "定数項つき", "with a constant"},
        {"const-neg", [] { return KindText(ExpressionKind::ConstNeg); }, "定数項つき（負の数）",
         "with a constant, negative numbers"},
        {"times", [] { return KindText(ExpressionKind::Times); }, "かけ算", "multiplication"},
        {"times-neg", [] { return KindText(ExpressionKind::TimesNeg); }, "かけ算（負の数）",
         "multiplication, negative numbers"},
        {"divide", [] { return KindText(ExpressionKind::Divide); }, "わり算", "division"},
        {"divide-neg", [] { return KindText(ExpressionKind::DivideNeg); }, "わり算（負の数）",
         "division, negative numbers"},
        {"position", [] { return ErrorText(PickError::Position); }, "並んでいない", "not in line"},
        {"sign", [] { return ErrorText(PickError::Sign); }, "符号", "sign"},
        {"constant", [] { return ErrorText(PickError::Constant); }, "定数項", "constant term"},
        {"operation", [] { return ErrorText(PickError::Operation); }, "計算の種類",
         "wrong operation"},
        // The same Japanese word as the kind "like", another English one.
        {"combine", [] { return ErrorText(PickError::Combine); }, "同類項", "combining like terms"},
        {"other", [] { return ErrorText(PickError::Other); }, "その他", "other"},
        {"the rules' stuck message", [] { return CoreText(u"もうできません"); }, "もうできません",
         "No more moves."},
        {"a block's expression", [] { return CoreText(u"12x÷(-3)"); }, "12x÷(-3)", "12x÷(-3)"},
        {"a time", [] { return TimeText(3725); }, "1:02:05", "1:02:05"},
    };
    // As UTF-8, so that a failure reads as text.
    for (const auto& c : cases)
        EXPECT_EQ(c.text().toStdString(),
                  InLanguage(GetParam(), c.japanese, c.english).toStdString())
            << c.what;
}

// Without this the TEST_P body would never run. The last argument ends each test's name with the
// language's code, which GoogleTest needs to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, GameWordsTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

}  // namespace
