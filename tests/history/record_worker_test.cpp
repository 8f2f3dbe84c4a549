// The record written by its own thread: a write returns at once however long the file takes;
// a reading and the erasing come after every write asked before them and are waited for a
// bounded time, said when it runs out; what the writes met is told afterwards, once; rows
// another game held back are written without waiting for another write; and the end of the
// program gives the queue its time, and no more.
#include "history/record/record_worker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tests/history/history_fixtures.h"

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// A file server that stops answering: every look at a name waits while the gate is shut,
// as the record's thread does at the file's opening on a hung mount.
class HangingCalls : public SystemFileCalls {
  public:
    int Lstat(const char* path, struct stat* status) override {
        std::unique_lock<std::mutex> lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
        return SystemFileCalls::Lstat(path, status);
    }
    void Shut() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = false;
    }
    void Open() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = true;
};

milliseconds Since(steady_clock::time_point start) {
    return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
}

std::optional<std::vector<GameRow>> GamesThrough(RecordWorker& worker,
                                                 milliseconds wait = RecordWorker::kReadWait) {
    return worker.Ask<std::vector<GameRow>>([](HistoryDatabase& db) { return db.Games(); }, wait);
}

// The news handler runs through the event loop of the worker's thread.
RecordWorker::News NewsAfterTheWrites(RecordWorker& worker) {
    EXPECT_TRUE(worker.WaitUntilWritten(std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    return worker.TakeNews();
}

TEST(RecordWorker, AReadingHoldsEveryRowAskedBeforeIt) {
    ScratchRecord scratch;
    RecordWorker worker(scratch.Path());
    for (int i = 1; i <= 50; ++i) {
        worker.WriteGameStart(Game(i));
        worker.WritePair({Game(i).game, 1, "x+x", "2x", ExpressionKind::Like, 1, QDateTime()});
        worker.WriteGame(Game(i));
    }
    worker.DropGame(Game(50).game);
    const std::optional<std::vector<GameRow>> games = GamesThrough(worker);
    ASSERT_TRUE(games);
    ASSERT_THAT(*games, SizeIs(49));
    EXPECT_EQ(games->back(), Game(49));
}

// The game's thread hands a row over and goes on while the file does not answer; a reading
// then waits its bounded time and says so, the next ones hardly wait at all while the file
// still hangs, and once it answers every row arrives, in order.
TEST(RecordWorker, AHangingFileHoldsUpNeitherAWriteNorTheWindowForLong) {
    ScratchRecord scratch;
    HangingCalls calls;
    RecordWorker worker(scratch.Path(), &calls);
    calls.Shut();
    auto start = steady_clock::now();
    for (int i = 1; i <= 100; ++i)
        worker.WriteGame(Game(i));
    EXPECT_LT(Since(start), milliseconds(50)) << "a hundred writes handed over";

    start = steady_clock::now();
    EXPECT_FALSE(GamesThrough(worker, milliseconds(300)));
    EXPECT_GE(Since(start), milliseconds(300));
    start = steady_clock::now();
    EXPECT_FALSE(GamesThrough(worker, milliseconds(5000)));
    EXPECT_LT(Since(start), milliseconds(1000)) << "a file already late is not waited for again";
    EXPECT_EQ(worker.Erase(milliseconds(5000)).fault, RecordFault::NotAnswering);
    EXPECT_FALSE(worker.WaitUntilWritten(milliseconds(100)));
    EXPECT_EQ(worker.NotAnswering().path, scratch.Path());

    calls.Open();
    const std::optional<std::vector<GameRow>> games = GamesThrough(worker);
    ASSERT_TRUE(games);
    ASSERT_THAT(*games, SizeIs(100)) << "the erasing that did not answer in time never ran";
    EXPECT_EQ(games->front(), Game(1));
}

// What the writes met reaches the game's thread after them, each thing once: the damaged
// file moved aside, a fault that lasts, and the games whose rows went in.
TEST(RecordWorker, TellsWhatTheWritesMetOnceAfterThem) {
    ScratchRecord scratch;
    {
        QFile file(scratch.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '\x7f'));
    }
    RecordWorker worker(scratch.Path());
    int told = 0;
    worker.SetNewsHandler([&] { ++told; });
    worker.WriteGame(Game(1));
    worker.WriteGame(Game(2));
    worker.WriteMistake(Mistake(Game(1).game, "x", "x", "2x", ""));
    const RecordWorker::News news = NewsAfterTheWrites(worker);
    EXPECT_EQ(told, 1);
    ASSERT_THAT(news.movedAside, SizeIs(1));
    EXPECT_TRUE(news.movedAside[0].startsWith(scratch.Path() + ".damaged-"));
    EXPECT_FALSE(news.lasting);
    EXPECT_THAT(news.changedGames, ElementsAre(Game(1).game, Game(2).game));
    EXPECT_FALSE(news.keptRowsWritten);
    EXPECT_THAT(worker.TakeNews().movedAside, IsEmpty()) << "taken once";

    RecordWorker refused(scratch.Path("folder-in-its-place"));
    ASSERT_TRUE(QDir().mkpath(scratch.Path("folder-in-its-place")));
    refused.WriteGame(Game(3));
    refused.WriteGame(Game(4));
    const RecordWorker::News later = NewsAfterTheWrites(refused);
    EXPECT_EQ(later.lasting.fault, RecordFault::NotAFile);
    EXPECT_THAT(later.changedGames, ElementsAre(Game(3).game, Game(4).game))
        << "the class copy is asked all the same, and finds nothing new";
}

// A row another game held back is written soon after the file is free again, without
// waiting for the next write, which might never come; the news says rows kept went in.
TEST(RecordWorker, RowsAnotherGameHeldBackFollowOnTheirOwn) {
    ScratchRecord scratch;
    RecordWorker worker(scratch.Path());
    worker.WriteGame(Game(1));
    ASSERT_TRUE(worker.WaitUntilWritten(std::chrono::seconds(5)));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        other.setDatabaseName(scratch.Path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        worker.WriteGame(Game(2));
        ASSERT_TRUE(worker.WaitUntilWritten(std::chrono::seconds(5)));
        hold.exec(QStringLiteral("COMMIT"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    const auto start = steady_clock::now();
    std::vector<GameRow> games;
    while (games.size() < 2 && Since(start) < std::chrono::seconds(5)) {
        games = HistoryDatabase(scratch.Path()).Games();
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(games, ElementsAre(Game(1), Game(2)));
    EXPECT_TRUE(worker.TakeNews().keptRowsWritten);
}

// The end of the program: the rows queued are written; a file that hangs keeps the end
// waiting only the bounded time.
TEST(RecordWorker, TheEndGivesTheQueueItsTimeAndNoMore) {
    ScratchRecord scratch;
    {
        RecordWorker worker(scratch.Path());
        for (int i = 1; i <= 30; ++i)
            worker.WriteGame(Game(i));
    }
    EXPECT_THAT(HistoryDatabase(scratch.Path()).Games(), SizeIs(30));

    static HangingCalls calls;  // the thread left hanging may outlive the test
    calls.Shut();
    const auto start = steady_clock::now();
    {
        RecordWorker worker(scratch.Path() + ".hung", &calls);
        worker.WriteGame(Game(1));
    }
    EXPECT_LT(Since(start), RecordWorker::kLastWritesWait + milliseconds(1000));
    EXPECT_GE(Since(start), RecordWorker::kLastWritesWait - milliseconds(100));
    calls.Open();  // the thread left behind ends on its own, its row written
    const auto released = steady_clock::now();
    while (HistoryDatabase(scratch.Path() + ".hung").Games().empty() &&
           Since(released) < std::chrono::seconds(5))
        std::this_thread::sleep_for(milliseconds(10));
}

TEST(RecordWorker, NoPathKeepsNothingAndReadsAnEmptyRecord) {
    RecordWorker worker{QString()};
    worker.WriteGame(Game(1));
    EXPECT_TRUE(worker.WaitUntilWritten(milliseconds(0)));
    const std::optional<std::vector<GameRow>> games = GamesThrough(worker);
    ASSERT_TRUE(games);
    EXPECT_THAT(*games, IsEmpty());
    EXPECT_FALSE(worker.Erase());
}

}  // namespace
