// The race in the class window: the board it opens on, preset by the window's clock, and the
// board the teacher chooses, kept over the readings that follow.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSpinBox>

#include "tests/ui/classroom/class_window_fixture.h"

namespace {

TEST_F(ClassWindowTest, TheRaceStartsOnThePresetBoardAndFollowsTheBoardChosen) {
    auto w = Open();
    auto* board = w->findChild<QSpinBox*>(QStringLiteral("board"));
    EXPECT_EQ(board->value(), 4711);
    ASSERT_EQ(Table(*w, "race").rowCount(), 3);
    EXPECT_EQ(Text(*w, "race", 0, 0), QStringLiteral("baba"));
    EXPECT_EQ(Text(*w, "race", 0, 5), QStringLiteral("使った"));

    // The race on any board comes from what was read: no reading waits.
    QSignalSpy race(w.get(), &ClassWindow::RaceShown);
    board->setValue(12);
    ASSERT_EQ(race.count(), 1);
    ASSERT_EQ(Table(*w, "race").rowCount(), 1);
    EXPECT_EQ(Text(*w, "race", 0, 2), QStringLiteral("200"));
    // The next reading keeps the teacher's board, however many boards are played since.
    WaitForTheNextReading(*w);
    EXPECT_EQ(board->value(), 12);
    EXPECT_EQ(w->Reading().race.board, 12);
    EXPECT_EQ(Table(*w, "race").rowCount(), 1);
}

// Preset by the window's clock: the board most pupils started in the hour before it, not the
// one a pupil gave up a moment ago; two hours on, the board started latest (aoki's game
// still in play).
TEST_F(ClassWindowTest, TheRaceIsPresetToTheBoardMostPupilsPlayedInTheLastHour) {
    const auto startedAgo = [](const QString& id, int minutes, GameEnding ending, int board) {
        GameRow g = PupilGame(id, 0, ending, 80, board);
        g.startedAt = ClassNow().addSecs(-60 * minutes);
        return g;
    };
    for (const QString& login : {QStringLiteral("daigo"), QStringLiteral("eda")}) {
        PupilRows rows;
        rows.games = {startedAgo(login + QStringLiteral("1"), 20, GameEnding::Cleared, 815)};
        WritePupilFile(folder_.filePath(login + QStringLiteral(".mojiclass")), rows);
    }
    PupilRows fuji;
    fuji.games = {startedAgo(QStringLiteral("f1"), 1, GameEnding::NewDeal, 999)};
    WritePupilFile(folder_.filePath(QStringLiteral("fuji.mojiclass")), fuji);
    auto w = Open();
    auto* board = w->findChild<QSpinBox*>(QStringLiteral("board"));
    EXPECT_EQ(board->value(), 815);
    ASSERT_EQ(Table(*w, "race").rowCount(), 2);

    ClassWindow later(folder_.path(), nullptr);
    later.SetClock([] { return ClassNow().addSecs(2 * 3600); });
    later.SetOwnerCheck(OwnedByTester);
    QSignalSpy shown(&later, &ClassWindow::ReadingShown);
    later.show();
    while (!later.Read() && shown.wait(10000)) {
    }
    EXPECT_EQ(later.findChild<QSpinBox*>(QStringLiteral("board"))->value(), 4711);
}

}  // namespace
