// The figures of a small hand-made record: counts, best and median times, runs of clears,
// the latest clears in order, and the expressions most often paired wrongly.
#include "history/history_statistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "tests/history/history_fixtures.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Level and form together choose the category a game counts in. The number n gives the game its
// key and its place in the order of play, which the runs and the latest clears depend on.
GameRow At(int n, int level, int form, GameEnding ending, int seconds = 0) {
    GameRow g = Game(n, ending, seconds);
    g.level = level;
    g.form = form;
    return g;
}

TEST(HistoryStatistics, CountsTimesAndRunsPerLevelAndForm) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    // Level 2 with form 0 has games 1, 3, 4, 5, 8, 9, 10 and 11. Game 4 got stuck and game 9 was
    // closed, which leaves 6 clears of 8 in three runs of two. Games 6 and 7 lie between 5 and 8
    // but belong to other categories, so they do not break that run.
    const GameRow games[] = {
        At(1, 2, 0, GameEnding::Cleared, 100), At(2, 3, 4, GameEnding::NewDeal, 50),
        At(3, 2, 0, GameEnding::Cleared, 80),  At(4, 2, 0, GameEnding::Stuck, 30),
        At(5, 2, 0, GameEnding::Cleared, 120), At(6, 1, 1, GameEnding::Stuck, 20),
        At(7, 3, 4, GameEnding::Cleared, 300), At(8, 2, 0, GameEnding::Cleared, 90),
        At(9, 2, 0, GameEnding::Closed, 10),   At(10, 2, 0, GameEnding::Cleared, 92),
        At(11, 2, 0, GameEnding::Cleared, 95),
    };
    for (const GameRow& g : games)
        ASSERT_TRUE(db.WriteGame(g));
    const RecordFigures figures = ReadFigures(db.Connection());
    ASSERT_EQ(figures.categories.size(), 3u);

    const CategoryFigures& practice = figures.categories[0];
    EXPECT_EQ(std::tie(practice.level, practice.form, practice.games, practice.cleared),
              std::make_tuple(1, 1, 1, 0));
    // Without a clear there is no time to give, and -1 says so; 0 could be taken for a very fast
    // game.
    EXPECT_EQ(practice.bestSeconds, -1);
    EXPECT_EQ(practice.medianSeconds, -1);
    EXPECT_EQ(practice.runMost, 0);

    const CategoryFigures& beginner = figures.categories[1];
    EXPECT_EQ(std::tie(beginner.level, beginner.form, beginner.games, beginner.cleared),
              std::make_tuple(2, 0, 8, 6));
    // The 30 and 10 seconds of the stuck and the closed game are shorter, but only clears count
    // for the times. With six clears the median is the mean of the middle two, (92 + 95) / 2.
    EXPECT_EQ(beginner.bestSeconds, 80);
    EXPECT_DOUBLE_EQ(beginner.medianSeconds, 93.5);  // 80 90 92 | 95 100 120
    EXPECT_EQ(beginner.runNow, 2);                   // after the closed game
    EXPECT_EQ(beginner.runMost, 2);
    EXPECT_THAT(beginner.latestClears, ElementsAre(100, 80, 120, 90, 92, 95));

    const CategoryFigures& mixed = figures.categories[2];
    // The game left for a new deal after 50 seconds counts as played, but gives neither a time nor
    // a clear. Best, median and run therefore come from the one clear of 300.
    EXPECT_EQ(std::tie(mixed.level, mixed.form, mixed.games, mixed.cleared, mixed.bestSeconds,
                       mixed.runNow, mixed.runMost),
              std::make_tuple(3, 4, 2, 1, 300, 1, 1));
    EXPECT_DOUBLE_EQ(mixed.medianSeconds, 300);
}

GameRow Review(int n, int level, int form, GameEnding ending, int seconds = 0) {
    GameRow g = At(n, level, form, ending, seconds);
    g.mode = GameMode::Review;
    return g;
}

// A review board mixes the forms whatever form was chosen: its games count in a row of
// their level's own, never in the row of the form chosen when it was dealt.
TEST(HistoryStatistics, ReviewGamesHaveARowOfTheirOwnPerLevel) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    // Cleared in 5 seconds on purpose: if it were counted among the normal games, they would be 4
    // with a best of 5, not 3 with a best of 40.
    GameRow unknown = At(9, 2, 0, GameEnding::Cleared, 5);
    const GameRow games[] = {
        At(1, 2, 0, GameEnding::Cleared, 40),
        Review(2, 2, 0, GameEnding::Cleared, 26),  // dealt while -3x+2x was chosen
        At(3, 2, 0, GameEnding::Stuck, 30),
        Review(4, 2, 3, GameEnding::Cleared, 31),
        Review(5, 3, 0, GameEnding::Stuck, 50),
        At(6, 2, 0, GameEnding::Cleared, 45),
    };
    for (const GameRow& g : games)
        ASSERT_TRUE(db.WriteGame(g));
    ASSERT_TRUE(db.WriteGame(unknown));
    // GameRow can only carry a mode this program knows, so the unknown one is put into the file by
    // SQL after the row is written.
    ASSERT_TRUE(QSqlQuery(db.Connection())
                    .exec(QStringLiteral("UPDATE games SET mode = 'race' WHERE game = 'game-9'")));
    const RecordFigures figures = ReadFigures(db.Connection());
    ASSERT_EQ(figures.categories.size(), 3u);
    const auto row = [](const CategoryFigures& f) {
        return std::make_tuple(f.level, f.review, f.form, f.games, f.cleared, f.bestSeconds,
                               f.runNow, f.runMost);
    };
    EXPECT_EQ(row(figures.categories[0]), std::make_tuple(2, false, 0, 3, 2, 40, 1, 1))
        << "the normal games of 初級 · -3x+2x alone; a mode not known counts nowhere";
    EXPECT_THAT(figures.categories[0].latestClears, ElementsAre(40, 45));
    // Games 2 and 4 were dealt with forms 0 and 3 chosen, yet share one row whose form reads 0.
    // The normal game 3 got stuck between them and leaves their run of 2 whole, just as review
    // game 2 adds nothing to the normal run.
    EXPECT_EQ(row(figures.categories[1]), std::make_tuple(2, true, 0, 2, 2, 26, 2, 2));
    EXPECT_THAT(figures.categories[1].latestClears, ElementsAre(26, 31));
    EXPECT_DOUBLE_EQ(figures.categories[1].medianSeconds, 28.5);
    EXPECT_EQ(row(figures.categories[2]), std::make_tuple(3, true, 0, 1, 0, -1, 0, 0));
}

TEST(HistoryStatistics, TheChartTakesTheLatestThirtyClearsOldestFirst) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    std::vector<int> want;
    // The times fall from 200 to 166, so each clear can be told apart. The latest thirty are those
    // from i = 5 on, 195 down to 166. A chart of the first thirty would start at 200, and one with
    // the newest first at 166.
    for (int i = 0; i < 35; ++i) {
        ASSERT_TRUE(db.WriteGame(At(i, 4, 2, GameEnding::Cleared, 200 - i)));
        if (i >= 5)
            want.push_back(200 - i);
    }
    const RecordFigures figures = ReadFigures(db.Connection());
    ASSERT_EQ(figures.categories.size(), 1u);
    EXPECT_THAT(figures.categories[0].latestClears, ElementsAreArray(want));
    // The limit of thirty is for the chart alone; the run counts all 35 clears.
    EXPECT_EQ(figures.categories[0].runMost, 35);
}

TEST(HistoryStatistics, WrongExpressionsCountBothPressesOfPicksThatDoNotBelongTogether) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    // Each press is a text and its answer. An answer tile has no answer of its own, so its second
    // string is empty, and that tells it from an expression.
    auto add = [&](const MistakeRow& m, int times = 1) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(db.WriteMistake(m));
    };
    // These three and the next one, with the answer pressed first, make the 4 expected for 3x+2x.
    add(Mistake("g", "3x+2x", "5x", "6x", ""), 3);
    add(Mistake("g", "6x", "", "3x+2x", "5x"));     // the answer pressed first
    add(Mistake("g", "4x-x", "3x", "2x×4", "8x"));  // two expressions: both count
    add(Mistake("g", "4x-x", "3x", "3x", "", PickRefusal::Position), 5);  // right pair
    add(Mistake("g", "5x", "", "6x", ""), 5);                             // two answers
    // Both presses name the same expression, but a mistake counts once for it. That gives 2, where
    // counting each press would give 4.
    add(Mistake("g", "7x-x", "6x", "7x-x", "6x"), 2);  // two copies: one pick each
    // Twelve more expressions, 2x+x to 13x+x, with one mistake each. With 3x+2x, 7x-x, 4x-x and
    // 2x×4 that makes 16, more than the ten the list takes.
    for (int i = 0; i < 12; ++i)
        add(Mistake("g", QStringLiteral("%1x+x").arg(i + 2), QStringLiteral("%1x").arg(i + 3), "x",
                    ""));
    const std::vector<WrongExpression> wrong = ReadFigures(db.Connection()).wrong;
    ASSERT_EQ(wrong.size(), 10u);
    EXPECT_EQ(wrong[0].expression, QStringLiteral("3x+2x"));
    EXPECT_EQ(wrong[0].answer, QStringLiteral("5x"));
    EXPECT_EQ(wrong[0].count, 4);
    EXPECT_EQ(wrong[1].expression, QStringLiteral("7x-x"));
    EXPECT_EQ(wrong[1].count, 2);
    // From the third place on, every entry has one mistake, so the order of the texts decides who
    // gets in. Texts are compared by character and not by number, which puts 10x+x before 2x+x.
    for (std::size_t i = 2; i < wrong.size(); ++i)
        EXPECT_EQ(wrong[i].count, 1) << i;
    // Equal counts in the order of their texts.
    EXPECT_EQ(wrong[2].expression, QStringLiteral("10x+x"));
}

// The list names each expression's commonest error, of either press, as the window shows it.
TEST(HistoryStatistics, WrongExpressionsCarryTheirCommonestError) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    // Two Combine against one Sign, with Sign in the middle, so that the answer has to come from
    // counting. All three fall on one expression, which also puts it first in the list.
    for (PickError e : {PickError::Combine, PickError::Sign, PickError::Combine})
        ASSERT_TRUE(db.WriteMistake(Mistake("g", "3x+2x", "5x", "x", "", PickRefusal::Tags, 1, e)));
    // Here the expression is the second press. It still gets the error of the mistake, and the
    // answer -6x gets no entry of its own.
    ASSERT_TRUE(db.WriteMistake(
        Mistake("g", "-6x", "", "2x×3", "6x", PickRefusal::Tags, 1, PickError::Sign)));
    const std::vector<WrongExpression> wrong = ReadFigures(db.Connection()).wrong;
    ASSERT_EQ(wrong.size(), 2u);
    EXPECT_EQ(wrong[0].expression, QStringLiteral("3x+2x"));
    EXPECT_EQ(wrong[0].error, PickError::Combine);
    EXPECT_EQ(wrong[1].expression, QStringLiteral("2x×3"));
    EXPECT_EQ(wrong[1].error, PickError::Sign);
}

// Games still in play, or left so by a program that was ended, count for nothing: the
// figures of the games that ended are as they would be without them.
TEST(HistoryStatistics, GamesThatNeverEndedAreLeftOut) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(At(1, 2, 0, GameEnding::Cleared, 100)));
    // Lies between two clears. If it counted, it would break their run and bring the games to 3.
    ASSERT_TRUE(db.WriteGame(At(2, 2, 0, GameEnding::Interrupted, 5)));
    ASSERT_TRUE(db.WriteGameStart(At(3, 2, 0, GameEnding::Cleared, 0)));
    ASSERT_TRUE(db.WriteGame(At(4, 2, 0, GameEnding::Cleared, 80)));
    // The only game at its level and form, and it never ended. It must not open a category with
    // nothing in it, hence the size of 1 below.
    ASSERT_TRUE(db.WriteGameStart(At(5, 4, 1, GameEnding::Cleared, 0)));
    const RecordFigures figures = ReadFigures(db.Connection());
    EXPECT_FALSE(figures.problem);
    ASSERT_EQ(figures.categories.size(), 1u);
    const CategoryFigures& f = figures.categories[0];
    EXPECT_EQ(std::tie(f.games, f.cleared, f.runNow, f.bestSeconds), std::make_tuple(2, 2, 2, 80));
    EXPECT_THAT(f.latestClears, ElementsAre(100, 80));
}

TEST(HistoryStatistics, AQueryThatFailsGivesNoFiguresAndSaysWhy) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    // Only the mistakes are taken away. The games can still be read, so the figures have one part
    // that works and one that fails.
    ASSERT_TRUE(QSqlQuery(db.Connection()).exec(QStringLiteral("DROP TABLE mistakes")));
    const RecordFigures figures = ReadFigures(db.Connection());
    EXPECT_EQ(figures.problem.fault, RecordFault::Failed);
    EXPECT_TRUE(figures.problem.detail.contains(QStringLiteral("mistakes")))
        << figures.problem.detail.toStdString();
    // The game written above would have given a category. It is held back because half the figures
    // would look like a whole record.
    EXPECT_THAT(figures.categories, IsEmpty()) << "no figures rather than some";
    EXPECT_THAT(figures.wrong, IsEmpty());
}

TEST(HistoryStatistics, AnEmptyOrMissingRecordHasNoFigures) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    // Clearing a record nothing was written to must succeed as well, and reading it afterwards
    // gives empty figures.
    ASSERT_TRUE(db.Clear());
    EXPECT_THAT(ReadFigures(db.Connection()).categories, IsEmpty());
    // The second round has a row to remove, so empty figures here show that Clear took it out.
    ASSERT_TRUE(db.WriteGame(Game(1)));
    ASSERT_TRUE(db.Clear());
    const RecordFigures figures = ReadFigures(db.Connection());
    EXPECT_THAT(figures.categories, IsEmpty());
    EXPECT_THAT(figures.wrong, IsEmpty());
}

}  // namespace
