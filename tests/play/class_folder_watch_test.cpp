// The teacher's reading of the class folders off the window's thread: one reading at a time,
// each reading only what changed, every pupil named by their whole login, and a watch that
// goes while a reading is under way.
#include "play/classroom/class_folder_watch.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "tests/support/pupil_files.h"

namespace {

class ClassFolderWatchTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        WriteClass(folder_.path());
    }
    std::unique_ptr<ClassFolderWatch> Watch() {
        auto watch = std::make_unique<ClassFolderWatch>(QStringList{folder_.path()});
        watch->SetClock(ClassNow);
        watch->SetOwnerCheck(OwnedByTester);
        return watch;
    }
    // The figures a reading ends with.
    ClassReading ReadFolder(ClassFolderWatch& watch) {
        QSignalSpy read(&watch, &ClassFolderWatch::FolderRead);
        EXPECT_TRUE(watch.ReadFolder(0));
        while (watch.Reading() && read.wait(10000)) {
        }
        EXPECT_FALSE(watch.Reading());
        return read.isEmpty() ? ClassReading() : read.last()[0].value<ClassReading>();
    }

    QTemporaryDir folder_;
};

TEST_F(ClassFolderWatchTest, NeverStacksReadings) {
    auto watch = Watch();
    QSignalSpy read(watch.get(), &ClassFolderWatch::FolderRead);
    ASSERT_TRUE(watch->ReadFolder(0));
    EXPECT_TRUE(watch->Reading());
    EXPECT_FALSE(watch->ReadFolder(0));
    ASSERT_TRUE(read.wait(10000));
    EXPECT_EQ(read.count(), 1);
    EXPECT_FALSE(watch->Reading());
    EXPECT_TRUE(read[0][0].value<ClassReading>().complete);
    EXPECT_TRUE(watch->ReadFolder(0));
}

// The teacher sees the whole login; only the ranking keeps ten bytes of it.
TEST_F(ClassFolderWatchTest, NamesEveryPupilByTheirWholeLogin) {
    WritePupilFile(folder_.filePath(QStringLiteral("watanabe-kentaro.mojiclass")), ChibaRows());
    auto watch = Watch();
    const ClassReading reading = ReadFolder(*watch);
    ASSERT_EQ(reading.pupils.size(), 4u);
    EXPECT_EQ(reading.pupils[0].login, QStringLiteral("aoki"));
    EXPECT_EQ(reading.pupils[3].login, QStringLiteral("watanabe-kentaro"));
    EXPECT_EQ(reading.race.board, 4711);
    EXPECT_EQ(reading.race.games[0].login, QStringLiteral("baba"));
}

// A reading after one that read everything reads what has come since, and keeps the rest.
TEST_F(ClassFolderWatchTest, ReadsAgainOnlyWhatChanged) {
    auto watch = Watch();
    ASSERT_EQ(ReadFolder(*watch).pupils.size(), 3u);
    const ClassReading nothing = ReadFolder(*watch);
    EXPECT_EQ(nothing.filesToRead, 0);
    EXPECT_EQ(nothing.pupils.size(), 3u);
    PupilRows chiba;
    chiba.games = {PupilGame(QStringLiteral("c1"), 0, GameEnding::Cleared, 61, 4711)};
    WritePupilSegment(folder_.path(), QStringLiteral("chiba"), chiba);
    const ClassReading one = ReadFolder(*watch);
    EXPECT_EQ(one.filesToRead, 1);
    EXPECT_EQ(one.pupils[2].games, 1);
    EXPECT_EQ(one.race.games.size(), 4u);
}

// The window closing while the server is slow: the reading is called off, the watch goes at
// once, and what it read is told to no one.
TEST_F(ClassFolderWatchTest, GoesWhileAReadingIsUnderWayAndTellsNoOne) {
    for (int i = 0; i < 200; ++i)
        WritePupilSegment(folder_.path(), QStringLiteral("p%1").arg(i), AokiRows());
    int told = 0;
    QElapsedTimer going;
    {
        auto watch = Watch();
        QObject::connect(watch.get(), &ClassFolderWatch::FolderRead, [&told] { ++told; });
        ASSERT_TRUE(watch->ReadFolder(0));
        going.start();
    }
    EXPECT_LT(going.elapsed(), 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 0);
}

// Reads that a file server holds up until the test lets them go.
class HeldReads : public SystemFileCalls {
  public:
    ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) override {
        std::unique_lock<std::mutex> lock(mutex_);
        held_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        lock.unlock();
        return SystemFileCalls::Pread(fd, buffer, count, offset);
    }
    void WaitUntilHeld() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    void Release() {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
};

// A server that does not answer: the watch goes at once all the same, its reading left to
// end on its own, and what that reading read is told to no one.
TEST_F(ClassFolderWatchTest, GoesAtOnceWhileAServerHoldsAReadUp) {
    static HeldReads calls;  // outlives the reading's thread
    int told = 0;
    QElapsedTimer going;
    {
        ClassFolderWatch watch(QStringList{folder_.path()}, nullptr, &calls);
        watch.SetOwnerCheck(OwnedByTester);
        QObject::connect(&watch, &ClassFolderWatch::FolderRead, [&told] { ++told; });
        ASSERT_TRUE(watch.ReadFolder(0));
        calls.WaitUntilHeld();
        going.start();
    }
    EXPECT_LT(going.elapsed(), 1000);
    calls.Release();
    QTest::qWait(100);
    EXPECT_EQ(told, 0);
}

}  // namespace
