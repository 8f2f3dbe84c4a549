// The board the race opens on: the one most pupils started in the last hour, the latest of
// as many, else the latest numbered board started; counted over each pupil's boards once,
// whatever the game's ending.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>
#include <vector>

#include "classroom/teacher/race_preset.h"
#include "tests/support/pupil_files.h"

namespace {

// A pupil's start on a board, in minutes before the reading (negative: after it).
struct Start {
    int board;
    int minutesAgo;
};

struct PresetCase {
    const char* what;
    std::vector<std::vector<Start>> pupils;
    int preset;
    bool withClock = true;
};

const PresetCase kCases[] = {
    {"no numbered board started", {{}, {}}, 0},
    {"none in the last hour: the latest started",
     {{{12, 3 * 1440}}, {{4711, 1440}, {5, 2880}}},
     4711},
    {"the board most pupils play, not the one given up a moment ago",
     {{{4711, 20}}, {{4711, 15}}, {{4711, 30}, {999, 1}}},
     4711},
    {"as many pupils on two boards: the one started later",
     {{{4711, 30}}, {{4711, 40}}, {{815, 10}}, {{815, 50}}},
     815},
    {"a board of the last hour before a later one of none", {{{815, 70}}, {{4711, 59}}}, 4711},
    {"a start an hour before counts", {{{12, 60}}, {{4711, 61}}, {{4711, 1440}}}, 12},
    {"a start past the clock counts, a pupil's clock running ahead",
     {{{12, -5}}, {{4711, 61}}},
     12},
    {"more pupils in the hour outweigh a later start", {{{7, 50}}, {{7, 55}}, {{8, 1}}}, 7},
    {"without a clock, the latest started", {{{12, 10}}, {{12, 12}}, {{4711, 5}}}, 4711, false},
};

void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << c.what;
}

ClassReading ReadingOf(const PresetCase& c) {
    ClassReading reading;
    if (c.withClock)
        reading.at = ClassNow();
    for (const std::vector<Start>& starts : c.pupils) {
        auto boards = std::make_shared<BoardsStarted>();
        for (const Start& s : starts)
            boards->push_back(
                {s.board, ClassNow().addSecs(-60LL * s.minutesAgo).toMSecsSinceEpoch()});
        reading.boardsStarted.push_back(std::move(boards));
    }
    return reading;
}

class RacePresetTest : public testing::TestWithParam<PresetCase> {};

TEST_P(RacePresetTest, ChoosesTheBoardTheClassPlaysNow) {
    EXPECT_EQ(PresetRaceBoard(ReadingOf(GetParam())), GetParam().preset);
}

INSTANTIATE_TEST_SUITE_P(Cases, RacePresetTest, testing::ValuesIn(kCases));

GameRow StartedAgo(const QString& id, int minutes, GameEnding ending, int board) {
    GameRow g = PupilGame(id, 0, ending, 60, board);
    g.startedAt = ClassNow().addSecs(-60LL * minutes);
    return g;
}

// From the pupils' files: a pupil counts once for a board however often they started it,
// and a game given up, still in play or killed counts as one started.
TEST(RacePresetFolder, CountsEachPupilOnceWhateverTheirGamesEnding) {
    QTemporaryDir dir;
    PupilRows eager;  // started 999 four times in the hour, and gave it up each time
    for (int i = 0; i < 4; ++i)
        eager.games.push_back(
            StartedAgo(QStringLiteral("e%1").arg(i), 5 + i, GameEnding::NewDeal, 999));
    PupilRows playing;
    playing.inPlay = {StartedAgo(QStringLiteral("p1"), 10, GameEnding::Closed, 4711)};
    PupilRows killed;
    killed.games = {StartedAgo(QStringLiteral("k1"), 40, GameEnding::Interrupted, 4711)};
    WritePupilFile(dir.filePath(QStringLiteral("eager.mojiclass")), eager);
    WritePupilFile(dir.filePath(QStringLiteral("playing.mojiclass")), playing);
    WritePupilSegment(dir.path(), QStringLiteral("killed"), killed);
    ClassReadingAsk ask;
    ask.folder = dir.path();
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    const ClassReading r = ReadClassFolder(ask);
    ASSERT_EQ(r.pupils.size(), 3u);
    EXPECT_EQ(r.presetBoard, 4711);
    EXPECT_EQ(r.race.board, 4711);
    // An hour later nothing is in the last hour: the board started latest.
    ask.now = ClassNow().addSecs(3 * 3600);
    EXPECT_EQ(ReadClassFolder(ask).presetBoard, 999);
}

}  // namespace
