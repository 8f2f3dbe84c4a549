// The publishing thread: it publishes at its start and when a game ends, looks regularly for
// games that ended in another window, tries a folder out of reach again until it is back,
// tells each change of the reach once on the game's thread, and never puts in the game in
// play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <vector>

#include "classroom/pupil/class_publisher.h"
#include "tests/classroom/pupil/publish_fixtures.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

using namespace std::chrono_literals;

// Until `done` holds, or a few seconds went by; the game's thread's events are run meanwhile.
template <typename Done>
bool Eventually(Done done) {
    const QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

TEST(ClassPublisher, PublishesAtItsStartAndWhenAGameEndsButNeverTheGameInPlay) {
    PublishScratch s;
    s.Ended(1);
    ClassPublisher publisher(s.RecordPath(), s.Folder(), kPupil);
    std::vector<ClassReach> told;
    publisher.SetReachHandler([&](ClassReach r) { told.push_back(r); });
    ASSERT_TRUE(publisher.WaitUntilIdle(10000));
    EXPECT_EQ(s.Published().timesFound.size(), 1u) << "what the folder lacked, at the start";

    s.InPlay(2);
    publisher.SetGamesInPlay({Game(2).game});
    publisher.GameEnded();
    ASSERT_TRUE(publisher.WaitUntilIdle(10000));
    Play(s.Own(), Game(3), 0, 1);  // a stuck board, still in play: its row says stuck
    // Game 2's row says ended, and its last rows are still on their way.
    ASSERT_TRUE(s.Own().WriteGame(Game(2)));
    publisher.SetGamesInPlay({Game(3).game, Game(2).game});
    publisher.GameEnded();
    ASSERT_TRUE(publisher.WaitUntilIdle(10000));
    EXPECT_EQ(s.Published().timesFound.size(), 1u);

    publisher.SetGamesInPlay({});
    publisher.GameEnded();
    ASSERT_TRUE(publisher.WaitUntilIdle(10000));
    EXPECT_EQ(s.Published().tables, s.Recorded());
    ASSERT_TRUE(Eventually([&] { return !told.empty(); }));
    EXPECT_THAT(told, ElementsAre(ClassReach::Reached)) << "told once while it stays";
    EXPECT_EQ(publisher.Totals().games, 3);
}

TEST(ClassPublisher, LooksRegularlyForGamesEndedElsewhereAndForTheFolderComingBack) {
    PublishScratch s;
    ASSERT_TRUE(QDir(s.Folder()).removeRecursively());
    ClassPublisher publisher(s.RecordPath(), s.Folder(), kPupil, nullptr, nullptr, 50ms);
    std::vector<ClassReach> told;
    publisher.SetReachHandler([&](ClassReach r) { told.push_back(r); });
    ASSERT_TRUE(Eventually([&] { return told.size() == 1; }));
    EXPECT_EQ(told[0], ClassReach::Unreachable);

    ASSERT_TRUE(QDir().mkpath(s.Folder()));
    ASSERT_TRUE(Eventually([&] { return told.size() == 2; })) << "the folder back, unasked";
    EXPECT_EQ(told[1], ClassReach::Reached);

    s.Ended(1);  // in a second window, which this one is not told of
    ASSERT_TRUE(Eventually([&] { return s.Published().timesFound.size() == 1; }));
    EXPECT_THAT(told, SizeIs(2));
}

// The program ends right after a game: the game's end still goes in.
TEST(ClassPublisher, TheLastGameGoesInAsThePublisherEnds) {
    PublishScratch s;
    {
        ClassPublisher publisher(s.RecordPath(), s.Folder(), kPupil);
        s.Ended(1);
        publisher.GameEnded();
    }
    EXPECT_EQ(s.Published().tables, s.Recorded());
    EXPECT_THAT(s.Published().timesFound, SizeIs(1));
}

}  // namespace
