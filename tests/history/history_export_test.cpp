// The export read back as a spreadsheet would: byte-order mark, one row per game, one per
// mistake and one per pair, joined by the game number, codes beside their names in the
// game's language; and the mistakes' file named apart.
#include "history/history_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileInfo>

#include <optional>

#include "tests/history/history_fixtures.h"
#include "tests/ui/language/language_fixture.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

// Rows go in through HistoryDatabase, ExportRecord writes the three CSV files into a scratch
// folder, and ReadCsv parses them back for comparison cell by cell. The first test checks whole
// files, setting a game of mostly default values beside one with nearly every field changed. The
// parameterised test repeats the coded columns in Japanese and English, and the last one passes
// the mistakes' path separately. Each test declares its ScratchRecord before the database, so the
// database is destroyed first and the folder removed after it.
TEST(HistoryExport, GamesMistakesAndPairsReadBackAsRecorded) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    GameRow first = Game(1, GameEnding::Cleared, 83);
    first.undos = 2;
    first.ranked = true;
    GameRow second = Game(2, GameEnding::NewDeal, 4000);
    second.level = 4;
    second.form = 4;
    second.boardNumber = 12;
    second.clearableOnly = true;
    second.searchUsed = true;
    second.feedbackOn = true;
    second.restarts = 1;
    second.moves = 3;
    second.mode = GameMode::Review;
    ASSERT_TRUE(db.WriteGame(first));
    ASSERT_TRUE(db.WriteGame(second));
    // The second game's mistake is stored before the first game's: the expected file keeps this
    // order of writing, with game numbers 2, 1 and then an empty one.
    MistakeRow sign = Mistake(second.game, "12x÷(-3)", "-4x", "4x", "", PickRefusal::Tags, 1,
                              PickError::Sign, ExpressionKind::DivideNeg);
    sign.at = second.startedAt.addSecs(9);
    ASSERT_TRUE(db.WriteMistake(sign));
    ASSERT_TRUE(db.WriteMistake(Mistake(first.game, "5x", "", "3x+2x", "5x", PickRefusal::Position,
                                        7, PickError::Position, ExpressionKind::Like)));
    // No game row is written for "killed", so its mistake is still exported but with an empty game
    // number. The comma and quotes in its text make the field need quoting, and it must come back
    // as a,"b".
    ASSERT_TRUE(db.WriteMistake(Mistake("killed", "a,\"b\"", "c", "d", "")));
    ASSERT_TRUE(db.WritePair({second.game, 1, "2x×(-3)", "-6x", ExpressionKind::TimesNeg, 3.25,
                              second.startedAt.addSecs(3)}));
    // A pair with neither kind nor valid time: both kind cells and the time cell are expected
    // empty, not filled with a default.
    ASSERT_TRUE(db.WritePair({"killed", 4, "x", "x", std::nullopt, 0.5, QDateTime()}));

    const QString games = scratch.Path(SuggestedExportName(QDate(2026, 12, 25)));
    const QStringList paths = ExportPathsFor(games);
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names,
              (QStringList{"moji-record-2026-12-25.csv", "moji-record-2026-12-25-mistakes.csv",
                           "moji-record-2026-12-25-pairs.csv"}));
    // The order of the paths is fixed: games at 0, mistakes at 1, pairs at 2. The indexes used
    // below depend on it.
    EXPECT_EQ(paths[1], MistakesPathFor(games));
    EXPECT_EQ(paths[2], PairsPathFor(games));
    ASSERT_TRUE(ExportRecord(db, paths));

    // The rows hold UTC times while the file shows local ones, so the expected text is computed
    // here; a literal would pass in one time zone only.
    const auto local = [](const QDateTime& t) {
        return t.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    };
    // ReadCsv sets this on each call, true or false, so it needs no reset between the three files.
    bool bom = false;
    const std::vector<QStringList> g = ReadCsv(games, &bom);
    EXPECT_TRUE(bom);
    // The names are expected in Japanese although this test sets no language, so it relies on
    // Japanese being in force. Flags read as 1 or 0, and 4000 seconds stays a plain number.
    EXPECT_THAT(
        g, ElementsAre(
               QStringList{"ゲーム番号", "開始日時", "レベル", "式の形", "盤面番号",
                           "解ける盤面だけ", "秒数", "終わり方", "サーチ", "間違いを知らせる",
                           "１つ前", "再開", "手数", "順位に入った", "モードのコード", "モード"},
               QStringList{"1", local(first.startedAt), "初級", "-3x+2x", "0", "0", "83", "クリア",
                           "0", "0", "2", "0", "14", "1", "normal", "通常"},
               QStringList{"2", local(second.startedAt), "上級", "すべて", "12", "1", "4000",
                           "新しい盤面で中断", "1", "1", "0", "1", "3", "0", "review", "復習"}));

    const std::vector<QStringList> m = ReadCsv(paths[1], &bom);
    EXPECT_TRUE(bom);
    // The second mistake was given no time and the third neither time nor kind, hence the empty
    // cells at their ends; the third's error is the builder's default, Other.
    EXPECT_THAT(
        m, ElementsAre(
               QStringList{"ゲーム番号", "手", "１つ目", "１つ目の答え", "２つ目", "２つ目の答え",
                           "理由", "誤りのコード", "誤り", "式の種類のコード", "式の種類", "日時"},
               QStringList{"2", "1", "12x÷(-3)", "-4x", "4x", "", "組ではない", "sign", "符号",
                           "divide-neg", "わり算（負の数）", local(sign.at)},
               QStringList{"1", "7", "5x", "", "3x+2x", "5x", "並んでいない", "position",
                           "並んでいない", "like", "同類項", ""},
               QStringList{"", "1", "a,\"b\"", "c", "d", "", "組ではない", "other", "その他", "",
                           "", ""}));

    const std::vector<QStringList> p = ReadCsv(paths[2], &bom);
    EXPECT_TRUE(bom);
    EXPECT_THAT(
        p, ElementsAre(QStringList{"ゲーム番号", "手", "式", "答え", "式の種類のコード", "式の種類",
                                   "秒数", "日時"},
                       QStringList{"2", "1", "2x×(-3)", "-6x", "times-neg", "かけ算（負の数）",
                                   "3.25", local(second.startedAt.addSecs(3))},
                       QStringList{"", "4", "x", "x", "", "", "0.5", ""}));
}

// The codes are the file's whatever the language; the names beside them are the game's.
class ExportLanguageTest : public testing::TestWithParam<Language> {
  protected:
    void SetUp() override { language_.emplace(GetParam()); }
    // The expected text follows the test's parameter, so one expectation serves both languages.
    QString In(const char* japanese, const char* english) const {
        return InLanguage(GetParam(), japanese, english);
    }

  private:
    // Empty until SetUp fills it. As a member it lasts through the whole test body, so the export
    // and the checks run under the same language.
    std::optional<ScopedLanguage> language_;
};

TEST_P(ExportLanguageTest, CodesStandBesideTheirNamesInTheGamesLanguage) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    GameRow review = Game(1);
    review.mode = GameMode::Review;
    ASSERT_TRUE(db.WriteGame(review));
    ASSERT_TRUE(db.WriteMistake(Mistake(review.game, "2x×3", "6x", "5x", "", PickRefusal::Tags, 1,
                                        PickError::Operation, ExpressionKind::Times)));
    ASSERT_TRUE(db.WritePair(
        {review.game, 1, "5x+7-3x", "2x+7", ExpressionKind::ConstNeg, 4, QDateTime()}));
    const QStringList paths = ExportPathsFor(scratch.Path(QStringLiteral("record.csv")));
    ASSERT_TRUE(ExportRecord(db, paths));

    const std::vector<QStringList> g = ReadCsv(paths[0]);
    // Fatal on purpose: the lines below index g[0] and g[1], which would read past the end of a
    // shorter result.
    ASSERT_THAT(g, SizeIs(2));
    // Column 14 is the first of the last two of the 16 columns, the mode's code and its name.
    EXPECT_EQ(g[0].mid(14), (QStringList{In("モードのコード", "Mode code"), In("モード", "Mode")}));
    EXPECT_EQ(g[1].mid(14), (QStringList{"review", In("復習", "review")}));
    const std::vector<QStringList> m = ReadCsv(paths[1]);
    ASSERT_THAT(m, SizeIs(2));
    // Columns 7 to 10: the error's code and name, then the kind's code and name. The time in
    // column 11 is left out.
    EXPECT_EQ(m[0].mid(7, 4),
              (QStringList{In("誤りのコード", "Error code"), In("誤り", "Error"),
                           In("式の種類のコード", "Kind code"), In("式の種類", "Kind")}));
    EXPECT_EQ(m[1].mid(7, 4), (QStringList{"operation", In("計算の種類", "wrong operation"),
                                           "times", In("かけ算", "multiplication")}));
    const std::vector<QStringList> p = ReadCsv(paths[2]);
    ASSERT_THAT(p, SizeIs(2));
    EXPECT_EQ(p[0],
              (QStringList{In("ゲーム番号", "Game"), In("手", "Move"), In("式", "Expression"),
                           In("答え", "Answer"), In("式の種類のコード", "Kind code"),
                           In("式の種類", "Kind"), In("秒数", "Seconds"), In("日時", "Time")}));
    EXPECT_EQ(p[1], (QStringList{"1", "1", "5x+7-3x", "2x+7", "const-neg",
                                 In("定数項つき（負の数）", "with a constant, negative numbers"),
                                 "4", ""}));
}

// The last argument names each case by its language code; googletest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ExportLanguageTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

// The mistakes' file named apart, as the statistics window names it, and the pairs' beside
// the games'.
TEST(HistoryExport, TheMistakesFileNamedApartHasThePairsFileBesideTheGames) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    const QString games = scratch.Path(QStringLiteral("record.csv"));
    const QString mistakes = scratch.Path(QStringLiteral("elsewhere.csv"));
    // No path is given for the pairs: their file is expected where PairsPathFor derives it from
    // the games' path, not from the mistakes'.
    ASSERT_TRUE(ExportRecord(db, games, mistakes));
    EXPECT_THAT(ReadCsv(games), SizeIs(2));
    // A size of 1 is the header alone: a table without rows still gets its file.
    EXPECT_THAT(ReadCsv(mistakes), SizeIs(1));
    EXPECT_THAT(ReadCsv(PairsPathFor(games)), SizeIs(1));
}

}  // namespace
