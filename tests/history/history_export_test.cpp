// The export read back as a spreadsheet would: byte-order mark, one row per game and one per
// mistake, joined by the game number, with fields that need quoting kept whole; and what
// lies at either name beforehand, planted or the player's own, never followed, opened or
// half replaced.
#include "history/history_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_user.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;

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
    const ExportOutcome outcome = ExportRecord(db, games, MistakesPathFor(games));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.failedPath, games);
    EXPECT_FALSE(outcome.gamesWritten);
}

// Entries of a folder but the ones a test put there itself: no temporary file is left.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The mistakes' file is the larger: under a limit between the two sizes the games' file
// is written in full and the mistakes' is not. Neither name changes.
TEST(HistoryExport, AnExportThatFailsHalfwayLeavesBothNamesAsTheyWere) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "3x+2x", "5x", "6x", "")));
    QDir().mkpath(scratch.Path(QStringLiteral("out")));
    const QString games = scratch.Path(QStringLiteral("out/record.csv"));
    const QString mistakes = MistakesPathFor(games);
    WriteFileBytes(games, "last week's games");
    WriteFileBytes(mistakes, "last week's mistakes");
    ExportOutcome outcome;
    {
        FileSizeLimit limit(2000);
        outcome = ExportRecord(db, games, mistakes);
    }
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.failedPath, mistakes);
    EXPECT_FALSE(outcome.reason.isEmpty());
    EXPECT_FALSE(outcome.gamesWritten);
    EXPECT_EQ(ReadCsv(games), (std::vector<QStringList>{{"last week's games"}}));
    EXPECT_EQ(ReadCsv(mistakes), (std::vector<QStringList>{{"last week's mistakes"}}));
    EXPECT_EQ(Entries(scratch.Path(QStringLiteral("out"))),
              (QStringList{"record-mistakes.csv", "record.csv"}));
}

TEST(HistoryExport, ARecordThatCannotBeReadIsNotWrittenOutEmpty) {
    ScratchRecord scratch;
    ASSERT_TRUE(QDir().mkpath(scratch.Path()));  // a folder in the record's place
    HistoryDatabase db(scratch.Path());
    const QString games = scratch.Path(QStringLiteral("record.csv"));
    const ExportOutcome outcome = ExportRecord(db, games, MistakesPathFor(games));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.readProblem.fault, RecordFault::NotAFile);
    EXPECT_FALSE(QFileInfo::exists(games));
    EXPECT_FALSE(QFileInfo::exists(MistakesPathFor(games)));
}

// What a player may find at either name in a folder open to all: a link, a pipe, a folder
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

QString CaseDir(const QString& base, std::size_t i, bool atMistakes) {
    return QStringLiteral("%1/%2-%3").arg(base).arg(i).arg(atMistakes ? "mistakes" : "games");
}

// The player exports as the user nobody into a sticky folder open to all, where root
// planted each thing at one of the two names beforehand.
TEST(HistoryExport, WhatLiesAtEitherNameIsNeverFollowedNorHalfReplaced) {
    const PreparedFolder prepared = FolderPreparedByRoot([](const QString& base) {
        for (std::size_t i = 0; i < std::size(kPlantedExports); ++i) {
            for (bool atMistakes : {false, true}) {
                const QString dir = CaseDir(base, i, atMistakes);
                ASSERT_EQ(mkdir(QFile::encodeName(dir).constData(), 01777), 0);
                ASSERT_EQ(chmod(QFile::encodeName(dir).constData(), 01777), 0);
                const QString games = dir + QStringLiteral("/record.csv");
                kPlantedExports[i].plant(atMistakes ? MistakesPathFor(games) : games,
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
    for (std::size_t i = 0; i < std::size(kPlantedExports); ++i) {
        for (bool atMistakes : {false, true}) {
            const PlantedExportCase& c = kPlantedExports[i];
            SCOPED_TRACE(std::string(c.what) +
                         (atMistakes ? " at the mistakes' name" : " at the games' name"));
            const QString dir = CaseDir(base, i, atMistakes);
            const QString games = dir + QStringLiteral("/record.csv");
            const QString mistakes = MistakesPathFor(games);
            const QString planted = atMistakes ? mistakes : games;
            const QString other = atMistakes ? games : mistakes;
            const QString victim = dir + QStringLiteral("/victim");
            const std::string plantedBefore = DescribeEntry(planted);
            const std::string victimBefore = DescribeEntry(victim);
            const QStringList entriesBefore = Entries(dir);

            const ExportOutcome outcome = ExportRecord(db, games, mistakes);
            EXPECT_EQ(DescribeEntry(victim), victimBefore) << "never followed";
            if (c.replaced) {
                EXPECT_TRUE(outcome) << outcome.reason.toStdString();
                EXPECT_THAT(ReadCsv(games), SizeIs(2));
                EXPECT_THAT(ReadCsv(mistakes), SizeIs(2));
                continue;
            }
            EXPECT_FALSE(outcome);
            EXPECT_EQ(outcome.failedPath, planted);
            EXPECT_FALSE(outcome.reason.isEmpty());
            EXPECT_EQ(DescribeEntry(planted), plantedBefore);
            EXPECT_EQ(DescribeEntry(other), "nothing") << "neither file is written";
            EXPECT_EQ(Entries(dir), entriesBefore);
        }
    }
}

}  // namespace
