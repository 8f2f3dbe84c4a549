// One showing of the results without the window: where the game's result goes, that a
// name is written at most once, and that the file is let go however the showing ends.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

#include "core/board/deal_choices.h"
#include "ranking/ranking_bytes.h"
#include "ranking/result_showing.h"
#include "tests/ranking/ranking_fixtures.h"

namespace {

// Takes a ResultShowing through its life on a scratch file. Open stores the seconds in module1_
// and constructs the showing, which loads the ranking and puts the result into the table and the
// player's own list. Save, Clear, Close or destruction then ends it, and a Save after that returns
// nothing and writes nothing. The showing works through calls_, which passes each watched call on
// to the system and records open descriptors and writes, so the tests can check both the bytes on
// disk and how they got there.
constexpr int kCategory = 7;  // level 3, expression form 2

// Category 7 holds A..E at 100..500 seconds; every other place is empty.
QByteArray CategorySevenFull() {
    RankingTable table;
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int p = 0; p < 5; ++p) {
        table.rankNames[Entry(kCategory, p)] = QString::fromLatin1(names[p]);
        table.rankTimes[Entry(kCategory, p)] = static_cast<Int16>(100 * (p + 1));
    }
    // The tests splice hand-made Record bytes into this and compare, so FormatRanking and Record
    // have to agree on the layout.
    return FormatRanking(table);
}

// The system's calls, keeping every descriptor they open until it is closed, and every
// write.
class WatchedCalls : public SystemFileCalls {
  public:
    int Open(const char* path, int flags, mode_t mode) override {
        return Opened(SystemFileCalls::Open(path, flags, mode));
    }
    int Close(int fd) override {
        if (open.erase(fd) == 0)
            ++strayCloses;
        return SystemFileCalls::Close(fd);
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override {
        ++writes;
        return SystemFileCalls::Pwrite(fd, buffer, count, offset);
    }

    std::set<int> open;   // descriptors opened and not closed yet
    int strayCloses = 0;  // closes of a descriptor not open, as a second close
    int writes = 0;

  private:
    // A failed open gives a negative value, which must not enter the set, as nothing would ever
    // close it.
    int Opened(int fd) {
        if (fd >= 0)
            open.insert(fd);
        return fd;
    }
};

// The player's own lists start at one hour, as at the start of a run.
class ResultShowingTest : public testing::Test {
  protected:
    void SetUp() override { best_.FillAll(kNoTime); }

    // A ranked game's result of level 3 and form 2, unless the test changes them.
    std::unique_ptr<ResultShowing> Open(Int16 resultSeconds) {
        result_.seconds = resultSeconds;
        return std::make_unique<ResultShowing>(result_, best_, scratch_.Path(), &calls_);
    }

    QByteArray FileBytes() const { return ReadBytes(scratch_.Path()); }

    ScratchDir scratch_;
    WatchedCalls calls_;
    ShownResult result_{3, 2, 0, true};
    PersonalBest best_;
};

TEST_F(ResultShowingTest, PlacedResultIsSavedOnceUnderTheTypedName) {
    WriteBytes(scratch_.Path(), CategorySevenFull());
    auto showing = Open(250);
    ASSERT_TRUE(showing->ResultPlaced());
    EXPECT_EQ(showing->ResultEntry(), Entry(kCategory, 2));
    EXPECT_EQ(showing->Table().rankTimes[Entry(kCategory, 2)], 250);
    EXPECT_EQ(showing->Table().rankNames[Entry(kCategory, 2)], QString()) << "no name yet";
    EXPECT_EQ(showing->Table().rankNames[Entry(kCategory, 3)], QStringLiteral("C         "));
    EXPECT_EQ(best_[kCategory][0], 250);
    EXPECT_TRUE(showing->HoldsFile());
    EXPECT_EQ(Hex(FileBytes()), Hex(CategorySevenFull())) << "loading writes nothing";

    EXPECT_EQ(showing->Save(QStringLiteral("Ken")), SaveOutcome::Saved);
    EXPECT_FALSE(showing->HoldsFile());
    QByteArray expected = CategorySevenFull();
    expected.replace(Entry(kCategory, 2) * 12, 36,
                     Record("Ken", 250) + Record("C", 300) + Record("D", 400));
    EXPECT_EQ(Hex(FileBytes()), Hex(expected));

    const int writes = calls_.writes;
    EXPECT_EQ(showing->Save(QStringLiteral("Again")), std::nullopt);
    EXPECT_EQ(calls_.writes, writes) << "the second save writes nothing";
    EXPECT_EQ(Hex(FileBytes()), Hex(expected));
}

TEST_F(ResultShowingTest, AnEmptyNameIsStoredEmpty) {
    auto showing = Open(42);
    EXPECT_EQ(showing->Save(QString()), SaveOutcome::Saved);
    // No file existed, so the result takes category 7's first place, entry 35 at byte 420, and the
    // empty name becomes ten blanks.
    EXPECT_EQ(Hex(FileBytes().mid(Entry(kCategory, 0) * 12, 12)), Hex(Record("", 42)));
}

TEST_F(ResultShowingTest, ClosingWithoutASaveWritesNothingAndLetsTheFileGo) {
    WriteBytes(scratch_.Path(), CategorySevenFull());
    auto showing = Open(250);
    ASSERT_TRUE(showing->ResultPlaced());
    showing->Close();
    EXPECT_FALSE(showing->HoldsFile());
    EXPECT_TRUE(calls_.open.empty());
    EXPECT_EQ(showing->Save(QStringLiteral("Late")), std::nullopt);
    // Destroying a closed showing must not close the descriptor again: the number could by then
    // belong to another file.
    showing.reset();
    EXPECT_EQ(calls_.writes, 0);
    EXPECT_EQ(calls_.strayCloses, 0);
    EXPECT_EQ(Hex(FileBytes()), Hex(CategorySevenFull()));
}

// However the showing ends, every descriptor it opened is closed, once, and nothing is
// written after the end.
struct EndCase {
    const char* what;
    std::function<void(ResultShowing& showing)> end;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.what;
}

class ResultShowingEndTest : public ResultShowingTest,
                             public testing::WithParamInterface<EndCase> {};

TEST_P(ResultShowingEndTest, ClosesTheFileExactlyOnce) {
    WriteBytes(scratch_.Path(), CategorySevenFull());
    auto showing = Open(250);
    // Without an open descriptor here, finding none at the end would prove nothing.
    ASSERT_FALSE(calls_.open.empty());
    GetParam().end(*showing);
    // Taken after the end, because saving and clearing rightly change the file; only later changes
    // are wrong.
    const QByteArray atTheEnd = FileBytes();
    showing->Close();
    EXPECT_EQ(showing->Save(QStringLiteral("Late")), std::nullopt);
    showing.reset();
    EXPECT_TRUE(calls_.open.empty()) << GetParam().what;
    EXPECT_EQ(calls_.strayCloses, 0) << GetParam().what;
    EXPECT_EQ(Hex(FileBytes()), Hex(atTheEnd)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Ends, ResultShowingEndTest,
                         testing::Values(EndCase{"saved",
                                                 [](ResultShowing& showing) {
                                                     EXPECT_EQ(showing.Save(QStringLiteral("Ken")),
                                                               SaveOutcome::Saved);
                                                 }},
                                         EndCase{"cleared",
                                                 [](ResultShowing& showing) {
                                                     EXPECT_EQ(showing.Clear(), SaveOutcome::Saved);
                                                 }},
                                         EndCase{"closed",
                                                 [](ResultShowing& showing) { showing.Close(); }},
                                         EndCase{"only destroyed", [](ResultShowing&) {}}));

TEST_F(ResultShowingTest, ClearEmptiesEveryCategoryButNotThePlayersOwnList) {
    WriteBytes(scratch_.Path(), Record("full", 77).repeated(75));
    best_[3][1] = 99;
    auto showing = Open(0);
    EXPECT_EQ(showing->Clear(), SaveOutcome::Saved);
    EXPECT_FALSE(showing->HoldsFile());
    EXPECT_EQ(Hex(FileBytes()), Hex(ClearedPlaces()));
    EXPECT_EQ(best_[3][1], 99);
}

// A save that fails says why, and the showing has ended all the same.
TEST_F(ResultShowingTest, AFailedSaveIsReportedAndNotRepeated) {
    // A named pipe exists at the path but is no regular file. An ordinary open for reading would
    // wait for a writer and hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(scratch_.Path()).constData(), 0666), 0);
    auto showing = Open(250);
    ASSERT_TRUE(showing->ResultPlaced()) << "an unreadable ranking has every place free";
    EXPECT_EQ(showing->Save(QStringLiteral("Ken")), SaveOutcome::NotAFile);
    EXPECT_FALSE(showing->HoldsFile());
    EXPECT_EQ(showing->Save(QStringLiteral("Ken")), std::nullopt);
}

// Results that win no ranking place: none is offered, and Save writes nothing, so that the
// game is recorded as not ranked.
struct UnplacedCase {
    const char* what;
    Int16 level, expressionForm;
    bool ranked;
    Int16 result;
    bool inPlayersOwnList;  // as the second of category 7's three
};

void PrintTo(const UnplacedCase& c, std::ostream* os) {
    *os << c.what;
}

class UnplacedResultTest : public ResultShowingTest,
                           public testing::WithParamInterface<UnplacedCase> {};

TEST_P(UnplacedResultTest, IsNotRankedAndNothingIsWritten) {
    const UnplacedCase& c = GetParam();
    WriteBytes(scratch_.Path(), CategorySevenFull());
    result_.level = c.level;
    result_.form = c.expressionForm;
    result_.ranked = c.ranked;
    best_[kCategory][0] = 300;
    PersonalBest expected = best_;
    if (c.inPlayersOwnList)
        expected[kCategory][1] = c.result;
    auto showing = Open(c.result);

    EXPECT_FALSE(showing->ResultPlaced()) << c.what;
    EXPECT_EQ(showing->ResultEntry(), -1) << c.what;
    EXPECT_TRUE(best_ == expected) << c.what;
    EXPECT_EQ(showing->Save(QStringLiteral("Ken")), std::nullopt) << c.what;
    showing.reset();
    EXPECT_EQ(calls_.writes, 0) << c.what;
    EXPECT_EQ(Hex(FileBytes()), Hex(CategorySevenFull())) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Results, UnplacedResultTest,
    testing::Values(UnplacedCase{"a game not ranked: neither list changes", 3, 2, false, 65, false},
                    UnplacedCase{"slower than all five is still the player's own", 3, 2, true, 501,
                                 true},
                    UnplacedCase{"no result", 3, 2, true, 0, false},
                    // Level 1 gives a category below 0: it reaches no table at all.
                    UnplacedCase{"practice level", 1, 4, true, 30, false},
                    UnplacedCase{"a form outside the ranked five", 3, 5, true, 30, false}));

TEST_F(ResultShowingTest, LevelFourMixedIsTheLastRankedCategory) {
    result_.level = 4;
    result_.form = kMixedForm;
    auto showing = Open(90);
    EXPECT_TRUE(showing->IsRanked());
    EXPECT_EQ(showing->CategoryIndex(), 14);
    EXPECT_EQ(showing->ResultEntry(), Entry(14, 0));
    EXPECT_EQ(best_[14][0], 90);
    EXPECT_EQ(showing->Save(QStringLiteral("Z")), SaveOutcome::Saved);
    EXPECT_EQ(Hex(FileBytes().mid(Entry(14, 0) * 12, 12)), Hex(Record("Z", 90)));
}

}  // namespace
