// Where a result goes in the results window: ahead of an equal time in the ranking and the
// personal list, nowhere after a search, past a damaged time, and against what the file holds
// when two windows save one after the other.
#include <gtest/gtest.h>

#include <ostream>

#include <QLineEdit>

#include "tests/ui/results/results_window_fixture.h"

namespace {

// Drives a results window over a scratch ranking file and checks each outcome twice: in the row
// labels, and in the raw 12-byte records after the window is left. Most checks start from A to E
// at 100 to 500 seconds in category 7, so an expected place can be worked out by hand. The file
// has to be written before the window opens, because opening loads it. Leaving through Back then
// saves a placed result, so the file can be compared only after that press. The parameterised
// tables hold the results and the rows expected for them, and the test bodies turn those rows back
// into bytes.
struct PlaceCase {
    const char* what;
    Int16 result;
    int place;  // 1..5, 0 for none
    Five names;
    Five times;
    Three personal;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its text
// instead of dumping the struct's bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.what;
}

class ResultsWindowPlaceTest : public ResultsWindowTest,
                               public testing::WithParamInterface<PlaceCase> {};

TEST_P(ResultsWindowPlaceTest, ResultGoesAheadOfAnEqualTimeInBothLists) {
    const PlaceCase& c = GetParam();
    WriteBytes(Path(), FiveTimesFile());
    // Only two of the three personal times are set. The third keeps its starting value of 3600
    // seconds, so any result under an hour enters the personal list, even one too slow for the
    // ranking.
    Bests()[kCategory][0] = 100;
    Bests()[kCategory][1] = 300;
    auto dialog = Open(c.result);

    for (int k = 0; k < 5; ++k) {
        // Names read from the file come padded with spaces to ten characters, while the
        // placeholder has no padding. Trimming lets one table describe both.
        EXPECT_EQ(Row(*dialog, "name", k).trimmed(), QString::fromUtf8(c.names[k])) << c.what << k;
        EXPECT_EQ(Row(*dialog, "time", k), QString::fromUtf8(c.times[k])) << c.what << k;
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Row(*dialog, "ownTime", k), QString::fromUtf8(c.personal[k])) << c.what << k;
    EXPECT_EQ(NameEntryShown(*dialog), c.place != 0) << c.what;
    EXPECT_EQ(dialog->ResultPlaced(), c.place != 0) << c.what;
    if (c.place != 0) {
        EXPECT_EQ(Text(*dialog, "namePrompt"),
                  QStringLiteral(" %1番です。名前を入力して下さい。").arg(c.place));
    }

    // Back with the box left empty stores an empty name, never the placeholder; a result
    // without a place writes nothing.
    PressBack(*dialog);
    QByteArray expected = FiveTimesFile();
    if (c.place != 0) {
        for (int k = 0; k < 5; ++k) {
            // The table's name for the new row is the placeholder on the label, so it can't be
            // used for the file, where the untouched box gives an empty name.
            QByteArray name = k + 1 == c.place ? QByteArray() : QByteArray(c.names[k]);
            // Turns the label back into seconds: "0:03:20" gives 3 * 60 + 20 = 200. The hour field
            // is ignored, which holds only while the table's times stay under an hour.
            int seconds = QString::fromUtf8(c.times[k]).section(':', 1, 1).toInt() * 60 +
                          QString::fromUtf8(c.times[k]).section(':', 2, 2).toInt();
            expected.replace(Entry(kCategory, k) * 12, 12, Record(name, seconds));
        }
    }
    // Comparing the whole file also catches a write that lands in another category.
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected)) << c.what;
}

// With 300, the new result goes ahead of C, which also has 300; C and D move down and E drops out.
// With 500 it ties with E and takes the last place, so E is lost. With 501 it misses the ranking
// by one second but still fills the free third personal slot.
INSTANTIATE_TEST_SUITE_P(
    Results, ResultsWindowPlaceTest,
    testing::Values(PlaceCase{"equal to place 3",
                              300,
                              3,
                              {"A", "B", "ここです！", "C", "D"},
                              {"0:01:40", "0:03:20", "0:05:00", "0:05:00", "0:06:40"},
                              {"0:01:40", "0:05:00", "0:05:00"}},
                    PlaceCase{"fastest moves all four down",
                              50,
                              1,
                              {"ここです！", "A", "B", "C", "D"},
                              {"0:00:50", "0:01:40", "0:03:20", "0:05:00", "0:06:40"},
                              {"0:00:50", "0:01:40", "0:05:00"}},
                    PlaceCase{"equal to place 5 replaces it",
                              500,
                              5,
                              {"A", "B", "C", "D", "ここです！"},
                              {"0:01:40", "0:03:20", "0:05:00", "0:06:40", "0:08:20"},
                              {"0:01:40", "0:05:00", "0:08:20"}},
                    PlaceCase{"slower than all five still enters the personal list",
                              501,
                              0,
                              {"A", "B", "C", "D", "E"},
                              {"0:01:40", "0:03:20", "0:05:00", "0:06:40", "0:08:20"},
                              {"0:01:40", "0:05:00", "0:08:21"}}));

TEST_F(ResultsWindowTest, AfterSearchNeitherListChangesAndBackWritesNothing) {
    WriteBytes(Path(), FiveTimesFile());
    game_.unranked = UnrankedReason::Hint;
    // 65 seconds would beat A's 100 and take place 1 if the game were ranked, so unchanged rows
    // show that the unranked reason alone kept it out.
    auto dialog = Open(65);
    EXPECT_EQ(Text(*dialog, "resultTime"), QStringLiteral("0:01:05"));
    EXPECT_EQ(Row(*dialog, "time", 0), QStringLiteral("0:01:40"));
    EXPECT_EQ(Row(*dialog, "ownTime", 0), QStringLiteral("1:00:00"));
    // 3600 is the untouched personal value, the one shown as 1:00:00.
    EXPECT_EQ(Bests()[kCategory][0], 3600);
    EXPECT_FALSE(NameEntryShown(*dialog));
    PressBack(*dialog);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(FiveTimesFile()));
}

// Two windows on one file, each loaded before either saves: every result ends in the file,
// placed against what the file holds when it is saved.
struct TwoGamesCase {
    const char* what;
    // Seconds of the two games, in the order in which their windows save.
    Int16 first, second;
    Five names;
    Five times;
};

void PrintTo(const TwoGamesCase& c, std::ostream* os) {
    *os << c.what;
}

class ResultsWindowTwoGamesTest : public ResultsWindowTest,
                                  public testing::WithParamInterface<TwoGamesCase> {};

TEST_P(ResultsWindowTwoGamesTest, NeitherOverwritesTheOthersResult) {
    const TwoGamesCase& c = GetParam();
    WriteBytes(Path(), FiveTimesFile());
    auto first = Open(c.first);
    // A second service on the same path stands for another running game: the two share nothing but
    // the file.
    ResultsService otherGame(Path());
    // Open has already put the first result into game_, so the copy needs its own seconds.
    ClearedGame other = game_;
    other.seconds = c.second;
    ResultsWindow second(otherGame.ShowResult(other));
    // Both windows must offer a name before either saves. In the last case 500 still ties with E
    // here and wins place 5, which it loses only once the first window has saved.
    ASSERT_TRUE(NameEntryShown(*first) && NameEntryShown(second)) << c.what;

    Find<QLineEdit>(*first, "nameBox")->setText(QStringLiteral("P"));
    PressButton(*first, "backButton");
    Find<QLineEdit>(second, "nameBox")->setText(QStringLiteral("Q"));
    PressButton(second, "backButton");

    // A fresh list reads the file again, so these rows show what was stored and not what either
    // window displayed.
    auto list = Open(0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*list, "name", k).trimmed(), QString::fromUtf8(c.names[k])) << c.what << k;
        EXPECT_EQ(Row(*list, "time", k), QString::fromUtf8(c.times[k])) << c.what << k;
    }
}

// In the second case Q's 250 was place 3 when its window opened, but P's 150 is saved first and
// pushes it to place 4. In the last, P's 50 moves D's 400 to place 5, so 500 no longer fits and Q
// is dropped.
INSTANTIATE_TEST_SUITE_P(
    Orders, ResultsWindowTwoGamesTest,
    testing::Values(TwoGamesCase{"the second places ahead of the first",
                                 250,
                                 150,
                                 {"A", "Q", "B", "P", "C"},
                                 {"0:01:40", "0:02:30", "0:03:20", "0:04:10", "0:05:00"}},
                    TwoGamesCase{"the second now places lower than it saw",
                                 150,
                                 250,
                                 {"A", "P", "B", "Q", "C"},
                                 {"0:01:40", "0:02:30", "0:03:20", "0:04:10", "0:05:00"}},
                    TwoGamesCase{"the second no longer places at all",
                                 50,
                                 500,
                                 {"P", "A", "B", "C", "D"},
                                 {"0:00:50", "0:01:40", "0:03:20", "0:05:00", "0:06:40"}}));

TEST_F(ResultsWindowTest, DamagedNegativeTimeShowsAsNoTimeAndCanBeBeaten) {
    QByteArray bytes = EmptyPlaces();
    // The time of -1 would sort ahead of every real result if it were taken as it stands. It is
    // read as 3600 instead, so 3000 seconds wins place 1 and X moves to row 1.
    bytes.replace(Entry(kCategory, 0) * 12, 12, Record("X", -1));
    WriteBytes(Path(), bytes);
    auto dialog = Open(3000);
    EXPECT_EQ(Row(*dialog, "time", 1), QStringLiteral("1:00:00"));
    EXPECT_EQ(Row(*dialog, "name", 1), QStringLiteral("X         ")) << "the name stays";
    ASSERT_TRUE(NameEntryShown(*dialog));
    EXPECT_EQ(Text(*dialog, "namePrompt"), QStringLiteral(" 1番です。名前を入力して下さい。"));
    Find<QLineEdit>(*dialog, "nameBox")->setText(QStringLiteral("Y"));
    PressBack(*dialog);
    // The 24 bytes are the first two records. Saving also writes X back with 3600, so the negative
    // time is gone from the file.
    EXPECT_EQ(Hex(ReadBytes(Path()).mid(Entry(kCategory, 0) * 12, 24)),
              Hex(Record("Y", 3000) + Record("X", 3600)));
}

}  // namespace
