// The teacher's reading of a class folder off the window's thread: one reading at a time,
// every pupil named as the ranking keeps their name, the race on the board asked, and a
// watch that goes while a reading is under way.
#include "play/classroom/class_folder_watch.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "tests/support/pupil_files.h"

namespace {

class ClassFolderWatchTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        WriteClass(folder_.path());
    }
    std::unique_ptr<ClassFolderWatch> Watch() {
        auto watch = std::make_unique<ClassFolderWatch>(folder_.path());
        watch->SetClock(ClassNow);
        watch->SetOwnerCheck(OwnedByTester);
        return watch;
    }
    ClassReading ReadFolder(ClassFolderWatch& watch) {
        QSignalSpy read(&watch, &ClassFolderWatch::FolderRead);
        EXPECT_TRUE(watch.ReadFolder(0));
        EXPECT_TRUE(read.wait(10000));
        return read.isEmpty() ? ClassReading() : read[0][0].value<ClassReading>();
    }

    QTemporaryDir folder_;
};

TEST_F(ClassFolderWatchTest, NeverStacksReadings) {
    auto watch = Watch();
    QSignalSpy read(watch.get(), &ClassFolderWatch::FolderRead);
    ASSERT_TRUE(watch->ReadFolder(0));
    EXPECT_TRUE(watch->Reading());
    EXPECT_FALSE(watch->ReadFolder(0));
    EXPECT_FALSE(watch->ReadRace(0));
    ASSERT_TRUE(read.wait(10000));
    EXPECT_EQ(read.count(), 1);
    EXPECT_FALSE(watch->Reading());
    EXPECT_TRUE(watch->ReadRace(0));
}

// A login longer than the ten bytes of Shift-JIS a ranking record keeps is cut there, as
// the results window offered the name to the pupil.
TEST_F(ClassFolderWatchTest, NamesEveryPupilAsTheRankingKeepsTheName) {
    WritePupilFile(folder_.filePath(QStringLiteral("watanabe-kentaro.mojiclass")), ChibaRows());
    auto watch = Watch();
    const ClassReading reading = ReadFolder(*watch);
    ASSERT_EQ(reading.pupils.size(), 4u);
    EXPECT_EQ(reading.pupils[0].name, QStringLiteral("aoki"));
    EXPECT_EQ(reading.pupils[3].name, QStringLiteral("watanabe-k"));
}

// The whole folder follows the latest board played; a race read alone, the board asked.
TEST_F(ClassFolderWatchTest, ReadsTheRaceOnTheBoardAsked) {
    auto watch = Watch();
    EXPECT_EQ(ReadFolder(*watch).race.board, 4711);
    QSignalSpy race(watch.get(), &ClassFolderWatch::RaceRead);
    ASSERT_TRUE(watch->ReadRace(12));
    ASSERT_TRUE(race.wait(10000));
    const ClassRace read = race[0][0].value<ClassRace>();
    EXPECT_EQ(read.board, 12);
    ASSERT_EQ(read.games.size(), 1u);
    EXPECT_EQ(read.games[0].name, QStringLiteral("baba"));
}

// The window closing while the server is slow: the reading ends, and what it read is told
// to no one.
TEST_F(ClassFolderWatchTest, GoesWhileAReadingIsUnderWayAndTellsNoOne) {
    int told = 0;
    {
        auto watch = Watch();
        QObject::connect(watch.get(), &ClassFolderWatch::FolderRead, [&told] { ++told; });
        ASSERT_TRUE(watch->ReadFolder(0));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 0);
}

}  // namespace
