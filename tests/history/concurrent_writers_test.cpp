// Games writing the record at once, each on its own connection and thread: every row of
// each arrives, also when they all open a record that is not there yet.
#include "history/history_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/history/history_fixtures.h"

using ::testing::SizeIs;

namespace {

// Two games at once, each on its own connection and thread: every row of both arrives.
TEST(HistoryDatabase, TwoWritersAtOnceBothRecord) {
    ScratchRecord scratch;
    constexpr int kEach = 60;
    auto play = [&](int first, std::size_t* pending) {
        HistoryDatabase db(scratch.Path());
        for (int i = first; i < first + kEach; ++i) {
            db.WriteMistake(Mistake(Game(i).game, "x", "x", "2x", ""));
            db.WriteGame(Game(i));
        }
        db.WriteGame(Game(first));  // the last write takes any row left waiting
        *pending = db.PendingRows();
    };
    std::size_t pendingA = 99, pendingB = 99;
    std::thread a(play, 0, &pendingA);
    std::thread b(play, 1000, &pendingB);
    a.join();
    b.join();
    EXPECT_EQ(pendingA, 0u);
    EXPECT_EQ(pendingB, 0u);
    HistoryDatabase reader(scratch.Path());
    EXPECT_THAT(reader.Games(), SizeIs(2 * kEach));
    EXPECT_THAT(reader.Mistakes(), SizeIs(2 * kEach));
}

// Games started at the same moment on a player who has no record yet all make it at once:
// each step of its layout must be taken once, by whichever game comes first, and none of
// them may find the file half made, call it damaged or give up on it.
TEST(HistoryDatabase, GamesOpeningANewRecordAtOnceAllWriteToIt) {
    constexpr int kGames = 6;
    for (int round = 0; round < 15; ++round) {
        ScratchRecord scratch;
        std::array<bool, kGames> written{};
        std::array<RecordFault, kGames> faults{};
        std::vector<std::thread> games;
        for (int i = 0; i < kGames; ++i)
            games.emplace_back([&, i] {
                HistoryDatabase db(scratch.Path());
                // A row another game's write holds up waits for the game's next write; no
                // other fault may show.
                bool done = db.WriteGame(Game(round * 100 + i));
                faults[static_cast<std::size_t>(i)] = db.Problem().fault;
                for (int later = 0; !done && later < 5; ++later) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    done = db.WriteGame(Game(round * 100 + i));
                }
                written[static_cast<std::size_t>(i)] = done;
            });
        for (std::thread& game : games)
            game.join();
        for (int i = 0; i < kGames; ++i)
            EXPECT_TRUE(written[static_cast<std::size_t>(i)])
                << "round " << round << ", game " << i;
        HistoryDatabase reader(scratch.Path());
        ASSERT_THAT(reader.Games(), SizeIs(kGames)) << "round " << round;
        EXPECT_TRUE(reader.TakeMovedAsidePath().isEmpty());
    }
}

}  // namespace
