// A game killed after its deal and a mistake: its row is in the file, with the mistake
// belonging to it; the next program marks it interrupted; the figures leave it out and the
// export lists it as 中断 with its mistake.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>

#include "history/export/history_export.h"
#include "history/figures/history_statistics.h"
#include "history/record/history_database.h"
#include "tests/history/history_fixtures.h"

using ::testing::SizeIs;

namespace {

TEST(InterruptedGame, AGameKilledAfterItsDealAndAMistakeKeepsItsRow) {
    ScratchRecord scratch;
    QProcess game;
    game.start(QStringLiteral(MOJI_KILLED_GAME), {scratch.Path()});
    ASSERT_TRUE(game.waitForFinished(30000));
    const QString output = QString::fromLatin1(game.readAll());
    ASSERT_EQ(game.exitStatus(), QProcess::CrashExit) << output.toStdString();
    const int boardNumber = output.section(' ', 1).toInt();

    HistoryDatabase next(scratch.Path());
    const std::vector<GameRow> left = next.Games();
    ASSERT_THAT(left, SizeIs(1));
    EXPECT_EQ(left[0].ending, GameEnding::Interrupted);
    EXPECT_EQ(left[0].level, 2);
    EXPECT_EQ(left[0].boardNumber, boardNumber);
    const std::vector<MistakeRow> mistakes = next.Mistakes();
    ASSERT_THAT(mistakes, SizeIs(1));
    EXPECT_EQ(mistakes[0].game, left[0].game);
    EXPECT_EQ(mistakes[0].reason, PickRefusal::Tags);

    GameRow played = Game(2, GameEnding::Cleared, 90);
    ASSERT_TRUE(next.WriteGame(played));
    const RecordFigures figures = ReadFigures(next.Connection());
    ASSERT_THAT(figures.categories, SizeIs(1));
    EXPECT_EQ(figures.categories[0].games, 1) << "the interrupted game counts for nothing";
    EXPECT_EQ(figures.categories[0].runNow, 1);

    const QString games = scratch.Path(QStringLiteral("record.csv"));
    ASSERT_TRUE(ExportRecord(next, games, MistakesPathFor(games)));
    const std::vector<QStringList> gameLines = ReadCsv(games);
    ASSERT_THAT(gameLines, SizeIs(3));
    EXPECT_EQ(gameLines[1][0], QStringLiteral("1"));
    EXPECT_EQ(gameLines[1][7], QStringLiteral("中断"));
    const std::vector<QStringList> mistakeLines = ReadCsv(MistakesPathFor(games));
    ASSERT_THAT(mistakeLines, SizeIs(2));
    EXPECT_EQ(mistakeLines[1][0], QStringLiteral("1")) << "the mistake has its game";
}

}  // namespace
