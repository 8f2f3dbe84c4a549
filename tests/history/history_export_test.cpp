// The export read back as a spreadsheet would: byte-order mark, one row per game and one per
// mistake, joined by the game number, with fields that need quoting kept whole.
#include "history/history_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileInfo>

#include "tests/history/history_fixtures.h"

using ::testing::ElementsAre;

namespace {

TEST(HistoryExport, GamesAndMistakesReadBackAsRecorded) {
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
    ASSERT_TRUE(db.WriteGame(first));
    ASSERT_TRUE(db.WriteGame(second));
    ASSERT_TRUE(db.WriteMistake(Mistake(second.game, "12x÷(-3)", "-4x", "4x", "")));
    ASSERT_TRUE(
        db.WriteMistake(Mistake(first.game, "5x", "", "3x+2x", "5x", PickRefusal::Position, 7)));
    ASSERT_TRUE(db.WriteMistake(Mistake("killed", "a,\"b\"", "c", "d", "")));

    const QString games = scratch.Path(SuggestedExportName(QDate(2026, 12, 25)));
    const QString mistakes = MistakesPathFor(games);
    EXPECT_EQ(QFileInfo(games).fileName(), QStringLiteral("moji-record-2026-12-25.csv"));
    EXPECT_EQ(QFileInfo(mistakes).fileName(),
              QStringLiteral("moji-record-2026-12-25-mistakes.csv"));
    ASSERT_TRUE(ExportRecord(db, games, mistakes));

    bool bom = false;
    const std::vector<QStringList> g = ReadCsv(games, &bom);
    EXPECT_TRUE(bom);
    const QString start1 = first.startedAt.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    const QString start2 = second.startedAt.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    EXPECT_THAT(
        g, ElementsAre(QStringList{"ゲーム番号", "開始日時", "レベル", "式の形", "盤面番号",
                                   "解ける盤面だけ", "秒数", "終わり方", "サーチ",
                                   "間違いを知らせる", "１つ前", "再開", "手数", "順位に入った"},
                       QStringList{"1", start1, "初級", "-3x+2x", "0", "0", "83", "クリア", "0",
                                   "0", "2", "0", "14", "1"},
                       QStringList{"2", start2, "上級", "すべて", "12", "1", "4000",
                                   "新しい盤面で中断", "1", "1", "0", "1", "3", "0"}));

    const std::vector<QStringList> m = ReadCsv(mistakes, &bom);
    EXPECT_TRUE(bom);
    EXPECT_THAT(m, ElementsAre(QStringList{"ゲーム番号", "手", "１つ目", "１つ目の答え", "２つ目",
                                           "２つ目の答え", "理由"},
                               QStringList{"2", "1", "12x÷(-3)", "-4x", "4x", "", "組ではない"},
                               QStringList{"1", "7", "5x", "", "3x+2x", "5x", "並んでいない"},
                               QStringList{"", "1", "a,\"b\"", "c", "d", "", "組ではない"}));
}

TEST(HistoryExport, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        const char* value;
        const char* field;
    } cases[] = {
        {"3x+2x", "3x+2x"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(c.value)), QString::fromUtf8(c.field)) << c.value;
}

TEST(HistoryExport, AnUnwritableFolderFailsTheExport) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    const QString games = scratch.Path(QStringLiteral("no/such/folder/x.csv"));
    EXPECT_FALSE(ExportRecord(db, games, MistakesPathFor(games)));
}

}  // namespace
