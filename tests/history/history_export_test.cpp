// The export read back as a spreadsheet would: byte-order mark, one row per game, one per
// mistake and one per pair, joined by the game number, codes beside their names in the
// game's language, with fields that need quoting kept whole; and what lies at any of the
// three names beforehand, planted or the player's own, never followed, opened or half
// replaced.
#include "history/history_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/support/calc_cells.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_user.h"
#include "tests/ui/language/language_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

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
    MistakeRow sign = Mistake(second.game, "12x÷(-3)", "-4x", "4x", "", PickRefusal::Tags, 1,
                              PickError::Sign, ExpressionKind::DivideNeg);
    sign.at = second.startedAt.addSecs(9);
    ASSERT_TRUE(db.WriteMistake(sign));
    ASSERT_TRUE(db.WriteMistake(Mistake(first.game, "5x", "", "3x+2x", "5x", PickRefusal::Position,
                                        7, PickError::Position, ExpressionKind::Like)));
    ASSERT_TRUE(db.WriteMistake(Mistake("killed", "a,\"b\"", "c", "d", "")));
    ASSERT_TRUE(db.WritePair({second.game, 1, "2x×(-3)", "-6x", ExpressionKind::TimesNeg, 3.25,
                              second.startedAt.addSecs(3)}));
    ASSERT_TRUE(db.WritePair({"killed", 4, "x", "x", std::nullopt, 0.5, QDateTime()}));

    const QString games = scratch.Path(SuggestedExportName(QDate(2026, 12, 25)));
    const QStringList paths = ExportPathsFor(games);
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names,
              (QStringList{"moji-record-2026-12-25.csv", "moji-record-2026-12-25-mistakes.csv",
                           "moji-record-2026-12-25-pairs.csv"}));
    EXPECT_EQ(paths[1], MistakesPathFor(games));
    EXPECT_EQ(paths[2], PairsPathFor(games));
    ASSERT_TRUE(ExportRecord(db, paths));

    const auto local = [](const QDateTime& t) {
        return t.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    };
    bool bom = false;
    const std::vector<QStringList> g = ReadCsv(games, &bom);
    EXPECT_TRUE(bom);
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
    QString In(const char* japanese, const char* english) const {
        return InLanguage(GetParam(), japanese, english);
    }

  private:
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
    ASSERT_THAT(g, SizeIs(2));
    EXPECT_EQ(g[0].mid(14), (QStringList{In("モードのコード", "Mode code"), In("モード", "Mode")}));
    EXPECT_EQ(g[1].mid(14), (QStringList{"review", In("復習", "review")}));
    const std::vector<QStringList> m = ReadCsv(paths[1]);
    ASSERT_THAT(m, SizeIs(2));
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

INSTANTIATE_TEST_SUITE_P(Languages, ExportLanguageTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

// A field a spreadsheet would take for a formula is written as text behind an apostrophe;
// the game's own expressions, which only begin with a sign, are written as they are.
TEST(HistoryExport, FieldsAreQuotedOnlyWhenTheyMustBeAndNeverReadAsFormulas) {
    const struct {
        const char* value;
        const char* field;
    } cases[] = {
        {"3x+2x", "3x+2x"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"-5x-8x", "-5x-8x"},
        {"-12x÷(-3)", "-12x÷(-3)"},
        {"+3", "+3"},
        {" -x+1　", " -x+1　"},
        {"=1+1", "\"'=1+1\""},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"@SUM(1)", "\"'@SUM(1)\""},
        {"-2+3+cmd|' /C calc'!A0", "\"'-2+3+cmd|' /C calc'!A0\""},
        {"+x+SUM(1)", "\"'+x+SUM(1)\""},
        {"\t=1+1", "\"'\t=1+1\""},
        {"\r=1+1", "\"'\r=1+1\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(c.value)), QString::fromUtf8(c.field)) << c.value;
}

// Rows crafted to run in a spreadsheet, written out and opened in Calc as a teacher would,
// formulas evaluated: each shows as its text, the game's expressions exactly as written and
// every other text behind the apostrophe that keeps it from being run (Calc 7.4 shows it).
TEST(HistoryExport, CraftedTextsShowInCalcAsTextsNeverRun) {
    const QStringList texts = {QStringLiteral("-5x-8x"),
                               QStringLiteral("-12x÷(-3)"),
                               QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"),
                               QStringLiteral("=1+1"),
                               QStringLiteral("@SUM(1)"),
                               QStringLiteral("+2+cmd|' /C calc'!A0"),
                               QStringLiteral("-2+3+cmd|' /C calc'!A0"),
                               QStringLiteral("\t=1+1")};
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    const GameRow game = Game(1, GameEnding::Cleared, 83);
    ASSERT_TRUE(db.WriteGame(game));
    for (const QString& text : texts)
        ASSERT_TRUE(db.WriteMistake(Mistake(game.game, text, "-5x", "7", "")));
    const QStringList paths = ExportPathsFor(scratch.Path(QStringLiteral("crafted.csv")));
    ASSERT_TRUE(ExportRecord(db, paths));
    QString whyNot;
    const std::optional<std::vector<QStringList>> cells = CalcCells(paths[1], whyNot);
    if (!cells)
        GTEST_SKIP() << whyNot.toStdString();
    ASSERT_EQ(cells->size(), static_cast<std::size_t>(texts.size()) + 1);
    for (int i = 0; i < texts.size(); ++i) {
        const QStringList& row = (*cells)[static_cast<std::size_t>(i) + 1];
        ASSERT_GE(row.size(), 4);
        const QString& text = texts[i];
        const QString shown = ReadAsFormula(text) ? QLatin1Char('\'') + text : text;
        EXPECT_EQ(row[2], shown) << text.toStdString();
        EXPECT_EQ(row[3], QStringLiteral("-5x"));
    }
}

TEST(HistoryExport, AnUnwritableFolderFailsTheExport) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    const QString games = scratch.Path(QStringLiteral("no/such/folder/x.csv"));
    const ExportOutcome outcome = ExportRecord(db, ExportPathsFor(games));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.failedPath, games);
    EXPECT_FALSE(outcome.gamesWritten);
}

// Entries of a folder but the ones a test put there itself: no temporary file is left.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// One file made the largest: under a limit between its size and the others' the files
// before it are written in full and it is not. No name changes.
TEST(HistoryExport, AnExportThatFailsHalfwayLeavesEveryNameAsItWas) {
    const struct {
        const char* larger;
        int failing;  // which of the three files
    } cases[] = {{"the mistakes' file", 1}, {"the pairs' file", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.larger);
        ScratchRecord scratch;
        HistoryDatabase db(scratch.Path());
        ASSERT_TRUE(db.WriteGame(Game(1)));
        for (int i = 0; i < 200; ++i) {
            if (c.failing == 1)
                ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "3x+2x", "5x", "6x", "")));
            else
                ASSERT_TRUE(db.WritePair(
                    {"game-1", i, "3x+2x", "5x", ExpressionKind::Like, 1.5, QDateTime()}));
        }
        QDir().mkpath(scratch.Path(QStringLiteral("out")));
        const QStringList paths = ExportPathsFor(scratch.Path(QStringLiteral("out/record.csv")));
        for (const QString& path : paths)
            WriteFileBytes(path, "last week's " + QFileInfo(path).fileName().toUtf8());
        ExportOutcome outcome;
        {
            FileSizeLimit limit(2000);
            outcome = ExportRecord(db, paths);
        }
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.failedPath, paths[c.failing]);
        EXPECT_FALSE(outcome.reason.isEmpty());
        EXPECT_FALSE(outcome.gamesWritten);
        EXPECT_THAT(outcome.inPlace, IsEmpty());
        for (const QString& path : paths)
            EXPECT_EQ(ReadCsv(path),
                      (std::vector<QStringList>{{"last week's " + QFileInfo(path).fileName()}}));
        EXPECT_EQ(Entries(scratch.Path(QStringLiteral("out"))),
                  (QStringList{"record-mistakes.csv", "record-pairs.csv", "record.csv"}));
    }
}

TEST(HistoryExport, ARecordThatCannotBeReadIsNotWrittenOutEmpty) {
    ScratchRecord scratch;
    ASSERT_TRUE(QDir().mkpath(scratch.Path()));  // a folder in the record's place
    HistoryDatabase db(scratch.Path());
    const QStringList paths = ExportPathsFor(scratch.Path(QStringLiteral("record.csv")));
    const ExportOutcome outcome = ExportRecord(db, paths);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.readProblem.fault, RecordFault::NotAFile);
    for (const QString& path : paths)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

// The mistakes' file named apart, as the statistics window names it, and the pairs' beside
// the games'.
TEST(HistoryExport, TheMistakesFileNamedApartHasThePairsFileBesideTheGames) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    const QString games = scratch.Path(QStringLiteral("record.csv"));
    const QString mistakes = scratch.Path(QStringLiteral("elsewhere.csv"));
    ASSERT_TRUE(ExportRecord(db, games, mistakes));
    EXPECT_THAT(ReadCsv(games), SizeIs(2));
    EXPECT_THAT(ReadCsv(mistakes), SizeIs(1));
    EXPECT_THAT(ReadCsv(PairsPathFor(games)), SizeIs(1));
}

// What a player may find at any of the names in a folder open to all: a link, a pipe, a folder
// or a file, another user's or the player's own.
struct PlantedExportCase {
    const char* what;
    std::function<void(const QString& name, const QString& victim)> plant;  // as root
    bool replaced;  // the export replaces it; else it refuses, changing nothing
};

void GiveToPlayer(const QString& path) {
    const auto [user, group] = NobodyIds();
    ASSERT_EQ(lchown(QFile::encodeName(path).constData(), user, group), 0);
}

const PlantedExportCase kPlantedExports[] = {
    {"another user's link to a file anyone may write",
     [](const QString& name, const QString& victim) {
         Plant(Planted::Link, name, victim);
         chmod(QFile::encodeName(victim).constData(), 0666);
     },
     false},
    {"the player's own link to another user's file anyone may write",
     [](const QString& name, const QString& victim) {
         Plant(Planted::Link, name, victim);
         chmod(QFile::encodeName(victim).constData(), 0666);
         GiveToPlayer(name);
     },
     true},
    {"another user's pipe",
     [](const QString& name, const QString&) { Plant(Planted::Pipe, name, {}); }, false},
    {"the player's own pipe",
     [](const QString& name, const QString&) {
         Plant(Planted::Pipe, name, {});
         GiveToPlayer(name);
     },
     true},
    {"another user's folder",
     [](const QString& name, const QString&) { Plant(Planted::Folder, name, {}); }, false},
    {"the player's own folder",
     [](const QString& name, const QString&) {
         Plant(Planted::Folder, name, {});
         GiveToPlayer(name);
     },
     false},
    {"another user's file anyone may write",
     [](const QString& name, const QString&) { Plant(Planted::OtherUsersFile, name, {}); }, false},
};

// The three files an export writes, by the name of each in a failure.
const char* const kExportedFiles[] = {"games", "mistakes", "pairs"};

QString CaseDir(const QString& base, std::size_t i, std::size_t at) {
    return QStringLiteral("%1/%2-%3").arg(base).arg(i).arg(QLatin1String(kExportedFiles[at]));
}

// The player exports as the user nobody into a sticky folder open to all, where root
// planted each thing at one of the three names beforehand.
TEST(HistoryExport, WhatLiesAtAnyNameIsNeverFollowedNorHalfReplaced) {
    const PreparedFolder prepared = FolderPreparedByRoot([](const QString& base) {
        for (std::size_t i = 0; i < std::size(kPlantedExports); ++i) {
            for (std::size_t at = 0; at < std::size(kExportedFiles); ++at) {
                const QString dir = CaseDir(base, i, at);
                ASSERT_EQ(mkdir(QFile::encodeName(dir).constData(), 01777), 0);
                ASSERT_EQ(chmod(QFile::encodeName(dir).constData(), 01777), 0);
                kPlantedExports[i].plant(ExportPathsFor(dir + QStringLiteral("/record.csv"))[at],
                                         dir + QStringLiteral("/victim"));
                if (testing::Test::HasFatalFailure())
                    return;
            }
        }
    });
    if (prepared.done)
        return;
    if (prepared.path.isEmpty())
        GTEST_SKIP() << "only root can plant other users' files";
    const QString& base = prepared.path;
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "3x+2x", "5x", "6x", "")));
    ASSERT_TRUE(db.WritePair({"game-1", 1, "3x+2x", "5x", ExpressionKind::Like, 2, QDateTime()}));
    for (std::size_t i = 0; i < std::size(kPlantedExports); ++i) {
        for (std::size_t at = 0; at < std::size(kExportedFiles); ++at) {
            const PlantedExportCase& c = kPlantedExports[i];
            SCOPED_TRACE(std::string(c.what) + " at the " + kExportedFiles[at] + "' name");
            const QString dir = CaseDir(base, i, at);
            const QStringList paths = ExportPathsFor(dir + QStringLiteral("/record.csv"));
            const QString planted = paths[static_cast<qsizetype>(at)];
            const QString victim = dir + QStringLiteral("/victim");
            const std::string plantedBefore = DescribeEntry(planted);
            const std::string victimBefore = DescribeEntry(victim);
            const QStringList entriesBefore = Entries(dir);

            const ExportOutcome outcome = ExportRecord(db, paths);
            EXPECT_EQ(DescribeEntry(victim), victimBefore) << "never followed";
            if (c.replaced) {
                EXPECT_TRUE(outcome) << outcome.reason.toStdString();
                for (const QString& path : paths)
                    EXPECT_THAT(ReadCsv(path), SizeIs(2)) << path.toStdString();
                continue;
            }
            EXPECT_FALSE(outcome);
            EXPECT_EQ(outcome.failedPath, planted);
            EXPECT_FALSE(outcome.reason.isEmpty());
            EXPECT_EQ(DescribeEntry(planted), plantedBefore);
            for (const QString& path : paths) {
                if (path != planted) {
                    EXPECT_EQ(DescribeEntry(path), "nothing") << "no file is written";
                }
            }
            EXPECT_EQ(Entries(dir), entriesBefore);
        }
    }
}

}  // namespace
