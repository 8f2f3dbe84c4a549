// What the pupil's game reads back from the class folder: its own segments, row for row as
// they were written, for a merge, and nothing from a file laid out otherwise; the games the
// file older games wrote holds as ended, never through a view; and no statement on such a
// file that runs past its time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "classroom/pupil_segments/legacy_games.h"
#include "classroom/pupil_segments/memory_database.h"
#include "classroom/pupil_segments/segment_reading.h"
#include "classroom/segments/segment_writer.h"
#include "files/file_calls.h"
#include "tests/support/pupil_files.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Segments go out through WriteSegmentFile and come back through ReadSegmentRows as bytes, so the
// writer and the reader are held against each other and no sample file is kept. TwoGames is the
// content for both the plain round trip and the altered layouts, where one SQL statement is run on
// the file between writing and reading. The games of the older file are read by path through
// SystemFileCalls instead, and the last test drives MemoryDatabase directly under a short time
// limit.
SegmentContent TwoGames() {
    SegmentContent c;
    c.login = QStringLiteral("aoki");
    GameRow cleared = PupilGame(QStringLiteral("a1"), 1, GameEnding::Cleared, 120, 4711);
    cleared.assignment = QStringLiteral("week-3");
    cleared.mode = GameMode::Review;
    c.games = {cleared, PupilGame(QStringLiteral("a2"), 2, GameEnding::Interrupted, 60)};
    // One mistake has a kind and the other has none, so a missing kind must come back as missing
    // and not as some default.
    c.mistakes = {PupilMistake(QStringLiteral("a1"), PickError::Sign, ExpressionKind::DivideNeg),
                  PupilMistake(QStringLiteral("a2"), PickError::Other, std::nullopt)};
    // 1.375 is 11/8, which a double holds exactly, so the comparison of the rows with == does not
    // hang on rounding.
    c.pairs = {PupilPair(QStringLiteral("a1"), ExpressionKind::Like),
               {QStringLiteral("a2"), 3, QStringLiteral("2x×3"), QStringLiteral("6x"),
                ExpressionKind::Times, 1.375, ClassNow()}};
    return c;
}

// A file that cannot be opened gives the same empty array as an empty file; callers that need the
// difference must check before.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file stays behind as "segment" in `dir`, which the altered layouts rely on to change it
// afterwards.
QByteArray SegmentBytes(const QTemporaryDir& dir, const SegmentContent& content) {
    const QString path = dir.filePath(QStringLiteral("segment"));
    // WriteSegmentFile refuses a path that is already taken, so a segment from an earlier call has
    // to go first.
    QFile::remove(path);
    QString problem;
    EXPECT_TRUE(WriteSegmentFile(path, content, problem)) << problem.toStdString();
    return Bytes(path);
}

TEST(SegmentReading, GivesBackEveryRowAsItWasWritten) {
    QTemporaryDir dir;
    const SegmentContent written = TwoGames();
    SegmentContent read;
    ASSERT_TRUE(ReadSegmentRows(SegmentBytes(dir, written), QStringLiteral("aoki"), read));
    EXPECT_EQ(read.games, written.games);
    EXPECT_EQ(read.mistakes, written.mistakes);
    EXPECT_EQ(read.pairs, written.pairs);
}

struct Altered {
    const char* what;
    const char* statement;  // run on the segment before it is read
};

// GoogleTest finds this by its name and argument type and shows the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Altered& a, std::ostream* os) {
    *os << a.what;
}

class AlteredSegmentTest : public testing::TestWithParam<Altered> {};

TEST_P(AlteredSegmentTest, IsNotReadForAMerge) {
    QTemporaryDir dir;
    // Called for the file it leaves; the bytes it returns are from before the change and of no use
    // here.
    SegmentBytes(dir, TwoGames());
    const QString path = dir.filePath(QStringLiteral("segment"));
    ASSERT_TRUE(RunOnFile(path, QString::fromUtf8(GetParam().statement)));
    SegmentContent read;
    // A row put in beforehand shows whether a refused read touched its target: cleared it would
    // hold 0 games, replaced by the segment's 2, and with both appended 3.
    read.games = {PupilGame(QStringLiteral("kept"), 0, GameEnding::Cleared, 1)};
    EXPECT_FALSE(ReadSegmentRows(Bytes(path), QStringLiteral("aoki"), read));
    EXPECT_THAT(read.games, ::testing::SizeIs(1)) << "what the merge held stays as it was";
}

// The UPDATE cases keep the layout and change a value, while the CREATE and ALTER cases keep the
// rows and change the schema. The trigger never fires, as reading inserts nothing: its mere
// presence has to be refused. The names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AlteredSegmentTest,
    testing::Values(
        Altered{"another_pupils", "UPDATE segment SET login = 'baba'"},
        Altered{"a_newer_format", "UPDATE segment SET format = 2"},
        Altered{"a_trigger", "CREATE TRIGGER t AFTER INSERT ON games BEGIN DELETE FROM pairs; END"},
        Altered{"a_view", "CREATE VIEW v AS SELECT * FROM games"},
        Altered{"an_index_of_its_own", "CREATE INDEX i ON pairs (game)"},
        Altered{"a_column_more", "ALTER TABLE games ADD COLUMN x TEXT NOT NULL DEFAULT ''"},
        Altered{"an_ending_this_program_does_not_know", "UPDATE games SET ending = 'melted'"},
        Altered{"a_game_in_play", "UPDATE games SET ending = 'playing'"},
        Altered{"a_kind_this_program_does_not_know", "UPDATE pairs SET kind = 'cubes'"}),
    [](const testing::TestParamInfo<Altered>& info) { return std::string(info.param.what); });

// Nothing at all, the header's opening text cut off before any page, and 4096 bytes without that
// header.
TEST(SegmentReading, BytesThatAreNoDatabaseAreNotRead) {
    SegmentContent read;
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("SQLite format 3"), QByteArray(4096, '\x5a')})
        EXPECT_FALSE(ReadSegmentRows(bytes, QStringLiteral("aoki"), read));
}

// The older file, written by hand as another pupil's game might have left it.
TEST(LegacyGames, AreTheEndedGamesOfItsTableAndNeverOfAView) {
    QTemporaryDir dir;
    SystemFileCalls calls;
    const QString path = dir.filePath(QStringLiteral("aoki.mojiclass"));
    WritePupilFile(path, AokiRows());
    const LegacyGames read = ReadLegacyGames(calls, path);
    EXPECT_EQ(read.outcome, LegacyGames::Outcome::Read);
    // The values come in no fixed order, so they are sorted before being compared one by one.
    QStringList ended = read.ended.values();
    ended.sort();
    EXPECT_THAT(ended, ElementsAre("a1", "a2", "a3")) << "a4 is still in play";

    // The view has the name and columns a reader would ask for and yields an ended game, x1. A
    // plain SELECT on games would find it, so an empty result means that the view itself was
    // turned down.
    const QString viewed = dir.filePath(QStringLiteral("viewed.mojiclass"));
    ASSERT_TRUE(RunOnFile(viewed, QStringLiteral("CREATE TABLE g (game TEXT, ending TEXT)")));
    ASSERT_TRUE(RunOnFile(viewed, QStringLiteral("INSERT INTO g VALUES ('x1', 'cleared')")));
    ASSERT_TRUE(RunOnFile(viewed, QStringLiteral("CREATE VIEW games AS SELECT * FROM g")));
    EXPECT_THAT(ReadLegacyGames(calls, viewed).ended, IsEmpty());
    EXPECT_THAT(ReadLegacyGames(calls, dir.filePath(QStringLiteral("none"))).ended, IsEmpty());
}

TEST(MemoryDatabase, AStatementRunningPastItsTimeIsStopped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db"));
    // The table exists so that the INSERT further down cannot fail merely for want of it.
    ASSERT_TRUE(RunOnFile(path, QStringLiteral("CREATE TABLE t (x)")));
    MemoryDatabase db(Bytes(path), std::chrono::milliseconds(200));
    ASSERT_TRUE(db.IsOpen());
    const auto start = std::chrono::steady_clock::now();
    // The recursion has no end condition and count(*) gives its row only after the last one, so
    // the callback can never stop this statement; only the time limit of 200 ms can.
    EXPECT_FALSE(
        db.Rows("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
                " SELECT count(*) FROM n",
                [](const std::vector<QVariant>&) { return true; }));
    // Ten times the limit, which leaves room for a slow machine and still tells a stopped
    // statement from a runaway one.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(db.Rows("INSERT INTO t VALUES (1)", [](const std::vector<QVariant>&) {
        return true;
    })) << "read only";
}

}  // namespace
