// The statistics window on a small hand-made record: the figures of each level and form, review
// boards in a row of their own, the chart of the chosen row, and a player without a record.
#include <gmock/gmock.h>

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPointer>
#include <QScatterSeries>
#include <QTableWidget>

#include <algorithm>

#include "tests/ui/language/language_fixture.h"
#include "tests/ui/record/statistics_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST_F(StatisticsWindowTest, ShowsTheFiguresOfEachLevelAndForm) {
    auto w = Open();
    auto* table = w->findChild<QTableWidget*>(QStringLiteral("figuresTable"));
    ASSERT_EQ(table->rowCount(), 2);
    // The clears took 100, 80 and 3725 seconds. The fastest is 80, or 0:01:20, and the middle one
    // is 100, or 0:01:40, where a mean would be over 21 minutes. The stuck game counts as played
    // but not as cleared, and it splits the clears into a run of two and a last run of one.
    EXPECT_EQ(Row(*w, "figuresTable", 0),
              (QStringList{"初級", "-3x+2x", "4", "3", "0:01:20", "0:01:40", "1", "2"}));
    // With an even number of clears the middle lies halfway between two: 150 and 200 seconds give
    // 175, or 0:02:55.
    EXPECT_EQ(Row(*w, "figuresTable", 1),
              (QStringList{"上級", "12x÷3", "2", "2", "0:02:30", "0:02:55", "2", "2"}));
    // The three equal mistakes share one row with the count 3, ahead of the mistake made once.
    EXPECT_EQ(Row(*w, "wrongTable", 0), (QStringList{"3x+2x", "5x", "3", "その他"}));
    EXPECT_EQ(Row(*w, "wrongTable", 1), (QStringList{"2x×3", "6x", "1", "その他"}));
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("emptyNote"))->isHidden());
}

TEST_F(StatisticsWindowTest, TheChartFollowsTheChosenRow) {
    auto w = Open(4, 3);
    EXPECT_EQ(Heading(*w), QStringLiteral("上級・12x÷3 の最近のクリア時間（秒）"));
    // Points stand in the order of play, numbered from 1, not sorted by time.
    EXPECT_THAT(ChartPoints(*w), ElementsAre(QPointF(1, 200), QPointF(2, 150)));
    w->findChild<QTableWidget*>(QStringLiteral("figuresTable"))->selectRow(0);
    EXPECT_EQ(Heading(*w), QStringLiteral("初級・-3x+2x の最近のクリア時間（秒）"));
    // The stuck game leaves no gap in the numbering: the fourth game played is the third point.
    EXPECT_THAT(ChartPoints(*w), ElementsAre(QPointF(1, 100), QPointF(2, 80), QPointF(3, 3725)));
}

// Review boards mix the forms whatever form was chosen when they were dealt: they have a row
// of their level's own, with its own chart, and leave the form's figures as they were.
TEST_F(StatisticsWindowTest, ReviewBoardsHaveARowOfTheirLevelsOwnWithItsChart) {
    {
        HistoryDatabase db(Path());
        for (int n : {7, 8}) {
            // The same level and form as the fixture's first four games, so that only the mode set
            // below can keep the two groups apart.
            GameRow review = At(n, 2, 0, GameEnding::Cleared, n == 7 ? 26 : 40);
            review.mode = GameMode::Review;
            ASSERT_TRUE(db.WriteGame(review));
        }
    }
    for (Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(LanguageCode(language));
        // Set before the window is made, and declared first so that it outlasts the window.
        ScopedLanguage shown(language);
        auto w = Open();
        auto* table = w->findChild<QTableWidget*>(QStringLiteral("figuresTable"));
        ASSERT_EQ(table->rowCount(), 3);
        const bool japanese = language == Language::Japanese;
        const QString beginner = japanese ? QStringLiteral("初級") : QStringLiteral("Easy");
        const QString review = japanese ? QStringLiteral("復習") : QStringLiteral("Review");
        EXPECT_EQ(Row(*w, "figuresTable", 0),
                  (QStringList{beginner, "-3x+2x", "4", "3", "0:01:20", "0:01:40", "1", "2"}))
            << "the form's figures count its own games alone";
        // Clears of 26 and 40 seconds: the fastest is 0:00:26 and halfway between them is 33.
        EXPECT_EQ(Row(*w, "figuresTable", 1),
                  (QStringList{beginner, review, "2", "2", "0:00:26", "0:00:33", "2", "2"}));
        // Two rows now share level 2, so the level alone does not settle which row is chosen at
        // the start.
        EXPECT_EQ(table->currentRow(), 0) << "the form chosen, not its review boards";
        EXPECT_THAT(ChartPoints(*w),
                    ElementsAre(QPointF(1, 100), QPointF(2, 80), QPointF(3, 3725)));
        table->selectRow(1);
        EXPECT_EQ(Heading(*w), japanese
                                   ? QStringLiteral("初級・復習 の最近のクリア時間（秒）")
                                   : QStringLiteral("Latest clear times, Easy · Review (seconds)"));
        EXPECT_THAT(ChartPoints(*w), ElementsAre(QPointF(1, 26), QPointF(2, 40)));
    }
}

// Every change of row and every reading again makes a new chart; the one it replaces goes.
TEST_F(StatisticsWindowTest, TenRowChangesAndReloadsLeaveOneChartAlive) {
    auto w = Open();
    auto* view = w->findChild<QChartView*>(QStringLiteral("clearChart"));
    auto* table = w->findChild<QTableWidget*>(QStringLiteral("figuresTable"));
    // A QPointer turns null when its chart is destroyed, so this list tells which of the charts
    // shown are still alive.
    std::vector<QPointer<QChart>> shown{view->chart()};
    for (int i = 0; i < 10; ++i) {
        // Gives rows 1, 0, 1, 0 and so on. Starting from row 0, each step is a real change of row.
        table->selectRow((i + 1) % 2);
        shown.emplace_back(view->chart());
    }
    for (int i = 0; i < 10; ++i) {
        w->Reload();
        shown.emplace_back(view->chart());
    }
    // The list holds 21 pointers: the first chart, ten row changes and ten reloads. A chart used
    // again would be counted more than once, and one merely waiting for deletion would still
    // count, as no events are processed in between.
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const QPointer<QChart>& c) { return !c.isNull(); }),
              1);
    EXPECT_EQ(shown.back(), view->chart());
}

// A row with one clear shows its point marked and well inside the plot, off the axes; a row
// with no clear says so instead of showing an empty chart.
TEST_F(StatisticsWindowTest, TheChartShowsASingleClearAndSaysWhenThereIsNone) {
    {
        // The first game gives level 1 form 1 a single clear; the second gives level 3 form 2 a
        // game without any.
        HistoryDatabase db(Path());
        ASSERT_TRUE(db.WriteGame(At(7, 1, 1, GameEnding::Cleared, 45)));
        ASSERT_TRUE(db.WriteGame(At(8, 3, 2, GameEnding::Stuck, 60)));
    }
    auto w = Open(1, 1);
    QChart* chart = w->findChild<QChartView*>(QStringLiteral("clearChart"))->chart();
    // Lets pending layout work finish before positions in the plot are measured.
    QCoreApplication::processEvents();
    ASSERT_THAT(ChartPoints(*w), ElementsAre(QPointF(1, 45)));
    QScatterSeries* marks = nullptr;
    // A line through a single point has no length to draw, so the scatter series is what makes the
    // point visible.
    for (QAbstractSeries* s : chart->series())
        if (s->type() == QAbstractSeries::SeriesTypeScatter)
            marks = static_cast<QScatterSeries*>(s);
    ASSERT_NE(marks, nullptr);
    ASSERT_THAT(marks->points(), ElementsAre(QPointF(1, 45)));
    // The position is in the chart's own coordinates, as is the plot area, so the two can be
    // compared directly.
    const QPointF at = chart->mapToPosition(QPointF(1, 45), marks);
    const QRectF plot = chart->plotArea();
    // The point must keep at least one marker's width from each edge of the plot.
    const double room = marks->markerSize();
    EXPECT_GE(room, 9);
    EXPECT_GE(at.x() - plot.left(), room);
    EXPECT_GE(plot.right() - at.x(), room);
    EXPECT_GE(at.y() - plot.top(), room);
    EXPECT_GE(plot.bottom() - at.y(), room);
    EXPECT_EQ(chart->title(), QString());

    auto* table = w->findChild<QTableWidget*>(QStringLiteral("figuresTable"));
    // Column 3 holds the number of clears; only the stuck game's row has 0 there.
    for (int row = 0; row < table->rowCount(); ++row)
        if (Row(*w, "figuresTable", row).at(3) == QStringLiteral("0"))
            table->selectRow(row);
    EXPECT_EQ(Heading(*w), QStringLiteral("中級・2x×3 の最近のクリア時間（秒）"));
    EXPECT_THAT(ChartPoints(*w), IsEmpty());
    // The chart is looked up again because the change of row replaced the one held above. Its
    // title carries the message.
    EXPECT_EQ(w->findChild<QChartView*>(QStringLiteral("clearChart"))->chart()->title(),
              QStringLiteral("まだクリアしていません"));
}

// Uses no fixture, since that would write a record first. Having no record is shown as an empty
// one: the note appears and the table has no rows.
TEST(StatisticsWindowWithoutRecord, ShowsThatThereIsNothingYet) {
    StatisticsWindowOnFile w{QString(), 2, 0};
    w.show();
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("emptyNote"))->isHidden());
    EXPECT_EQ(w.findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 0);
}

}  // namespace
