// The pupil's watch on the teacher's assignment: a new, changed or withdrawn assignment seen
// at the next look, one look at a name a time while nothing changes, an assignment gone at
// its time without any look, a refused file never offered, and a file server that hangs
// holding up neither the game's thread nor its end.
#include "play/classroom/assignment_watch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "classroom/assignment/assignment_writing.h"
#include "tests/support/assignments.h"
#include "tests/support/failing_file_calls.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kQuickLooks = 40ms;

Assignment Board(Int32 number) {
    return NumberedAssignment(NewAssignmentId(), {3, 2, true}, number);
}

class AssignmentWatchTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir().mkpath(AssignmentFolder(folder_.path())));
    }
    void Put(const Assignment& a) { ASSERT_TRUE(PutAssignment(system_, folder_.path(), a)); }
    std::unique_ptr<AssignmentWatch> Watch(FileCalls* calls = nullptr) {
        auto watch = std::make_unique<AssignmentWatch>(nullptr, calls);
        watch->SetInterval(kQuickLooks);
        watch->Watch(folder_.path());
        return watch;
    }
    // Waits for the offer to change to one of `number` (0: none).
    static bool OffersSoon(AssignmentWatch& watch, Int32 number) {
        const auto offers = [&] {
            const std::optional<Assignment> a = watch.Offered();
            return number == 0 ? !a : a && a->number == number;
        };
        QElapsedTimer waited;
        waited.start();
        while (!offers() && waited.elapsed() < 5000)
            QTest::qWait(10);
        return offers();
    }

    QTemporaryDir folder_;
    SystemFileCalls system_;
};

TEST_F(AssignmentWatchTest, ANewAChangedAndAWithdrawnAssignmentAreSeenAtTheNextLook) {
    auto watch = Watch();
    QSignalSpy changed(watch.get(), &AssignmentWatch::OfferChanged);
    QTest::qWait(100);
    EXPECT_FALSE(watch->Offered());
    EXPECT_EQ(changed.count(), 0) << "nothing on offer is no change";
    Put(Board(4711));
    ASSERT_TRUE(OffersSoon(*watch, 4711));
    EXPECT_EQ(watch->Offered()->choices.level, 3);
    Put(Board(815));
    ASSERT_TRUE(OffersSoon(*watch, 815));
    ASSERT_TRUE(WithdrawAssignment(system_, folder_.path()));
    ASSERT_TRUE(OffersSoon(*watch, 0));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(AssignmentWatchTest, WhileNothingChangesEachLookIsOneLookAtTheName) {
    Put(Board(4711));
    FailingFileCalls calls;
    auto watch = Watch(&calls);
    ASSERT_TRUE(OffersSoon(*watch, 4711));
    const int opens = calls.Count("Open");
    const int lstats = calls.Count("Lstat");
    const int looks = watch->Looks();
    QTest::qWait(400);
    const int looksSince = watch->Looks() - looks;
    EXPECT_GE(looksSince, 4);
    EXPECT_EQ(calls.Count("Lstat") - lstats, looksSince);
    EXPECT_EQ(calls.Count("Open"), opens) << "the file is not read again";
    EXPECT_EQ(calls.Count("Stat"), 1) << "nor the class folder looked at";
}

TEST_F(AssignmentWatchTest, TheLooksComeNoOftenerThanEveryFiveSeconds) {
    AssignmentWatch watch;
    watch.Watch(folder_.path());
    QTest::qWait(1200);
    EXPECT_EQ(watch.Looks(), 1);
    static_assert(AssignmentWatch::kLookEvery == 5s);
}

TEST_F(AssignmentWatchTest, AnAssignmentGoesAtItsTimeAndOneWhoseTimeIsPastIsNeverOffered) {
    Assignment soon = Board(4711);
    // The file keeps whole seconds.
    const QDateTime now = QDateTime::currentDateTime();
    soon.until = now.addMSecs(2000 - now.time().msec());
    Put(soon);
    auto watch = Watch();
    watch->SetInterval(1h);
    ASSERT_TRUE(OffersSoon(*watch, 4711));
    QSignalSpy changed(watch.get(), &AssignmentWatch::OfferChanged);
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_FALSE(watch->Offered());
    EXPECT_GE(QDateTime::currentDateTime(), soon.until);

    Assignment past = Board(815);
    past.until = QDateTime::currentDateTime().addSecs(-1);
    Put(past);
    auto late = Watch();
    QTest::qWait(200);
    EXPECT_FALSE(late->Offered());
    ASSERT_TRUE(late->Latest().assignment) << "found, but past its time";
}

TEST_F(AssignmentWatchTest, ARefusedFileIsNeverOfferedAndAFolderOutOfReachTakesTheOfferAway) {
    Put(Board(4711));
    auto watch = Watch();
    ASSERT_TRUE(OffersSoon(*watch, 4711));
    const QString path = AssignmentPath(folder_.path());
    ASSERT_TRUE(QFile::remove(path));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[assignment]\nformat=1\nid=x\n");
    damaged.close();
    ASSERT_TRUE(OffersSoon(*watch, 0));
    EXPECT_EQ(watch->Latest().fault, AssignmentFault::Damaged);

    Put(Board(4711));
    ASSERT_TRUE(OffersSoon(*watch, 4711));
    const QString away = folder_.path() + QStringLiteral(".away");
    ASSERT_TRUE(QDir().rename(folder_.path(), away));
    EXPECT_TRUE(OffersSoon(*watch, 0));
    ASSERT_TRUE(QDir().rename(away, folder_.path()));
    EXPECT_TRUE(OffersSoon(*watch, 4711)) << "back when the folder is";
}

// Every look at the name waits until the test lets it go, as a file server that does not
// answer would have it.
class HangingCalls : public SystemFileCalls {
  public:
    int Lstat(const char* path, struct stat* status) override {
        std::unique_lock<std::mutex> lock(mutex_);
        entered_ = true;
        wake_.wait(lock, [this] { return released_; });
        const int looked = SystemFileCalls::Lstat(path, status);
        returned_ = true;
        wake_.notify_all();
        return looked;
    }
    bool Entered() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return entered_;
    }
    // Lets the look go, and waits until it has come back.
    void Release() {
        std::unique_lock<std::mutex> lock(mutex_);
        released_ = true;
        wake_.notify_all();
        wake_.wait_for(lock, std::chrono::seconds(5), [this] { return returned_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool entered_ = false;
    bool released_ = false;
    bool returned_ = false;
};

TEST_F(AssignmentWatchTest, AHangingFileServerHoldsUpNeitherTheGameNorItsEnd) {
    static HangingCalls calls;  // outlives the thread left to end on its own
    Put(Board(4711));
    auto watch = Watch(&calls);
    QElapsedTimer waited;
    waited.start();
    while (!calls.Entered() && waited.elapsed() < 5000)
        QTest::qWait(5);
    ASSERT_TRUE(calls.Entered());
    QElapsedTimer game;
    game.start();
    QTest::qWait(50);
    EXPECT_FALSE(watch->Offered());
    EXPECT_LT(game.elapsed(), 500) << "the game's thread went on";
    QElapsedTimer end;
    end.start();
    watch.reset();
    EXPECT_LT(end.elapsed(), 1000);
    calls.Release();
    QTest::qWait(100);  // the thread left to itself ends before the calls it uses do
}

}  // namespace
