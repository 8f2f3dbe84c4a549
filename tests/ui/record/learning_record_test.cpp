// The learning record of games played on the real window with real presses: the rows a game
// leaves, how it ended, its mistakes with both reasons and named by their errors and kinds,
// its pairs, a damaged record file on the way, and a record that cannot be kept, told once
// without stopping the game.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

#include "history/record/history_schema.h"
#include "play/session/game_recorder.h"
#include "tests/core/expression_cases.h"
#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/support/clearing_moves.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/quiet_window.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/record/record_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// Group 1 in column 0, group 2 on the bottom row, groups 3 and 4 across columns 1 to 3.
const std::vector<std::vector<Int16>> kBoard = {{1, -1, 2}, {3, 4}, {-2, -3}, {-4}};

MistakeRow Mistaken(const GameRow& game, const char* first, const char* firstAnswer,
                    const char* second, const char* secondAnswer, PickRefusal reason,
                    PickError error, ExpressionKind kind) {
    return Mistake(game.game, first, firstAnswer, second, secondAnswer, reason, 1, error, kind);
}

// The rows without the times they were written at, which are checked to be now.
template <typename Row>
std::vector<Row> Untimed(std::vector<Row> rows) {
    for (Row& row : rows) {
        EXPECT_LE(std::abs(row.at.secsTo(QDateTime::currentDateTime())), 60);
        row.at = QDateTime();
    }
    return rows;
}

void PlayToTheEnd(RecordTest& t) {
    const std::optional<Moves> moves = ClearingMoves(t.mainWindow->board());
    ASSERT_TRUE(moves.has_value());
    for (const auto& [a, b] : *moves)
        t.PressPair(a, b);
}

// The first screen needs nothing of the record: its file is opened, and made, by the first
// deal, not by the start.
TEST_F(RecordTest, TheRecordOpensAtTheFirstDealNotAtStart) {
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(HistoryPath()));
    EXPECT_THAT(QSqlDatabase::connectionNames(), IsEmpty());
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(QFileInfo::exists(HistoryPath()));
    EXPECT_THAT(QSqlDatabase::connectionNames(), SizeIs(1));
}

TEST_F(RecordTest, AGamePlayedByPressesLeavesItsRowAndItsMistakes) {
    DealAndLay(7, kBoard, [](Board& board) {
        SetGroupNumbers(board, 1, Like(3, 2));
        SetGroupNumbers(board, 2, Like(4, -1));
    });
    Press(BlockIndex(0, 0));
    Press(BlockIndex(0, 0));                        // the same block twice: no mistake
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));  // no partners
    PressPair(BlockIndex(0, 2), BlockIndex(2, 0));  // partners out of line
    PressPair(BlockIndex(0, 0), BlockIndex(0, 1));  // a move
    Choose("helpMenu", QStringLiteral("undo"));     // taken back
    PressPair(BlockIndex(0, 1), BlockIndex(0, 0));
    Choose("startMenu", QStringLiteral("restart"));  // the board again
    time.now += 42;
    mainWindow->Tick();
    ModalAnswerer answerer;
    PlayToTheEnd(*this);
    ASSERT_THAT(answerer.seen, SizeIs(2));  // the congratulation and the results window

    const std::vector<GameRow> games = Games();
    ASSERT_THAT(games, SizeIs(1));
    const GameRow& g = games[0];
    EXPECT_EQ(std::tie(g.level, g.form, g.seconds), std::make_tuple(2, 0, 42));
    EXPECT_GT(Session().BoardNumber(), 0);
    EXPECT_EQ(g.boardNumber, Session().BoardNumber());  // the board as dealt, before it was laid
    EXPECT_EQ(g.ending, GameEnding::Cleared);
    EXPECT_EQ(std::tie(g.moves, g.undos, g.restarts), std::make_tuple(6, 1, 1));
    EXPECT_FALSE(g.searchUsed);
    EXPECT_FALSE(g.feedbackOn);
    EXPECT_FALSE(g.clearableOnly);
    EXPECT_TRUE(g.ranked);  // an empty ranking takes any time
    EXPECT_LE(std::abs(g.startedAt.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_THAT(Untimed(Mistakes()),
                ElementsAre(Mistaken(g, "e00", "a01", "e02", "a20", PickRefusal::Tags,
                                     PickError::Other, ExpressionKind::Like),
                            Mistaken(g, "e02", "a20", "a20", "", PickRefusal::Position,
                                     PickError::Position, ExpressionKind::LikeNeg)));
    EXPECT_THAT(Pairs(), SizeIs(6)) << "every pair taken, those taken back too";
}

// 2x×(-3) with 6x, the answer of 2x×3, is the sign turned round; with its own -6x two
// columns away, out of line. The pair taken has its kind and its seconds.
TEST_F(RecordTest, ASignAndAPositionMistakeAreNamedWithTheirKinds) {
    const std::vector<std::vector<Int16>> board = {{5, -3}, {3}, {2, -5}, {-2}};
    DealAndLay(
        7, board,
        [](Board& laid) {
            SetGroupNumbers(laid, 2, Like(4, -1));
            SetGroupNumbers(laid, 3, Product(2, 3));
            SetGroupNumbers(laid, 5, Product(2, -3));
        },
        NameByValue);
    PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
    PressPair(BlockIndex(0, 0), BlockIndex(2, 1));
    time.now += 4;
    PressPair(BlockIndex(1, 0), BlockIndex(0, 1));

    const std::vector<GameRow> games = Games();
    ASSERT_THAT(games, SizeIs(1));
    EXPECT_EQ(games[0].mode, GameMode::Normal);
    EXPECT_THAT(Untimed(Mistakes()),
                ElementsAre(Mistaken(games[0], "2x×(-3)", "-6x", "6x", "", PickRefusal::Tags,
                                     PickError::Sign, ExpressionKind::TimesNeg),
                            Mistaken(games[0], "2x×(-3)", "-6x", "-6x", "", PickRefusal::Position,
                                     PickError::Position, ExpressionKind::TimesNeg)));
    EXPECT_THAT(Untimed(Pairs()), ElementsAre(PairRow{games[0].game, 1, "2x×3", "6x",
                                                      ExpressionKind::Times, 4, QDateTime()}));
}

TEST_F(RecordTest, HowAGameEndedIsRecordedOnceItEnds) {
    struct Case {
        const char* what;
        std::function<void(RecordTest&)> play;
        std::optional<GameEnding> ending;  // none: no row at all
        int undos;
    } cases[] = {
        {"a new deal after a move",
         [](RecordTest& t) {
             t.PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
             QTest::mouseClick(t.Button("startButton"), Qt::LeftButton);
         },
         GameEnding::NewDeal, 0},
        {"another level chosen after a mistake",
         [](RecordTest& t) {
             t.PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
             t.Choose("levelMenu", QStringLiteral("level_2"));
         },
         GameEnding::NewDeal, 0},
        {"a stuck board, then a new deal",
         [](RecordTest& t) {
             t.LayBoard(7, kStuckAfterOneMove);
             ModalAnswerer answerer;
             t.PressPair(kStuckMoveFirst, kStuckMoveSecond);
             QTest::mouseClick(t.Button("startButton"), Qt::LeftButton);
         },
         GameEnding::Stuck, 0},
        {"a stuck board taken back, then a new deal",
         [](RecordTest& t) {
             t.LayBoard(7, kStuckAfterOneMove);
             ModalAnswerer answerer;
             t.PressPair(kStuckMoveFirst, kStuckMoveSecond);
             t.Choose("helpMenu", QStringLiteral("undo"));
             QTest::mouseClick(t.Button("startButton"), Qt::LeftButton);
         },
         GameEnding::NewDeal, 1},
        {"the program closed",
         [](RecordTest& t) {
             t.PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
             t.mainWindow.reset();
         },
         GameEnding::Closed, 0},
        {"a board given up untouched",
         [](RecordTest& t) {
             QTest::mouseClick(t.Button("startButton"), Qt::LeftButton);
             t.mainWindow.reset();
         },
         std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        QFile::remove(HistoryPath());
        DealAndLay(7, kBoard);
        c.play(*this);
        const std::vector<GameRow> games = EndedGames();
        if (!c.ending) {
            EXPECT_THAT(games, IsEmpty());
            continue;
        }
        ASSERT_THAT(games, SizeIs(1));
        EXPECT_EQ(games[0].ending, *c.ending);
        EXPECT_EQ(games[0].undos, c.undos);
    }
}

TEST_F(RecordTest, SearchAndTheClearableChoiceAreRecordedWithTheGame) {
    Choose("levelMenu", QStringLiteral("clearableOnly"));
    DealAndLay(7, kBoard);
    PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
    Choose("helpMenu", QStringLiteral("hint"));
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    const std::vector<GameRow> games = EndedGames();
    ASSERT_THAT(games, SizeIs(1));
    EXPECT_TRUE(games[0].searchUsed);
    EXPECT_TRUE(games[0].clearableOnly);
}

// A record file that is no database: the game goes on, records into a new file, and tells
// the player once, without a modal box.
TEST_F(RecordTest, ADamagedRecordIsMovedAsideAndThePlayerToldOnce) {
    mainWindow.reset();
    QFile file(HistoryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, '\x7f'));
    file.close();
    SetUp();
    DealAndLay(7, kBoard);
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
    PressPair(BlockIndex(0, 2), BlockIndex(2, 0));
    Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const auto notices =
        mainWindow->findChildren<QMessageBox*>(QStringLiteral("recordDamagedNotice"));
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_TRUE(notices[0]->isVisible());
    EXPECT_THAT(Mistakes(), SizeIs(2));
    const QStringList aside = QDir(scratch.path()).entryList({"history.sqlite.damaged-*"});
    EXPECT_THAT(aside, SizeIs(1));
    PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
    EXPECT_FALSE(Block(BlockIndex(0, 0))->isHidden());  // play went on
}

// Whatever keeps the record from being kept, the player hears of it once in the run, at the
// first game, in a notice that does not stop play, with the reason; play goes on.
TEST_F(RecordTest, ARecordThatCannotBeKeptIsToldOnceWithoutAModalBox) {
    struct Case {
        const char* what;
        std::function<void(RecordTest& t)> make;  // before the window starts
        RecordProblem problem;                    // the reason told; a path none of the notice's
    } cases[] = {
        {"a folder in its place",
         [](RecordTest& t) { Plant(Planted::Folder, t.HistoryPath(), QString()); },
         {RecordFault::NotAFile, HistoryPath()}},
        {"a pipe in its place",
         [](RecordTest& t) { Plant(Planted::Pipe, t.HistoryPath(), QString()); },
         {RecordFault::NotAFile, HistoryPath()}},
        {"another user's file in its place",
         [](RecordTest& t) { Plant(Planted::OtherUsersFile, t.HistoryPath(), QString()); },
         {RecordFault::OtherUsersFile, HistoryPath()}},
        {"another user's journal beside the player's record",
         [](RecordTest& t) {
             { HistoryDatabase(t.HistoryPath()).WriteGame(Game(1)); }
             Plant(Planted::OtherUsersFile, t.HistoryPath() + "-wal", QString());
         },
         {RecordFault::OtherUsersFile, HistoryPath() + "-wal"}},
        {"a record of a newer program",
         [](RecordTest& t) {
             HistoryDatabase db(t.HistoryPath());
             ASSERT_TRUE(db.WriteGame(Game(1)));
             ASSERT_TRUE(QSqlQuery(db.Connection())
                             .exec(QStringLiteral("PRAGMA user_version = %1")
                                       .arg(CurrentSchemaVersion() + 1)));
         },
         {RecordFault::NewerProgram, HistoryPath()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.problem.fault == RecordFault::OtherUsersFile && !CanPlant(Planted::OtherUsersFile))
            continue;
        mainWindow.reset();
        QDir(scratch.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(scratch.path()));
        c.make(*this);
        SetUp();
        const std::string before = DescribeEntry(HistoryPath());
        DealAndLay(7, kBoard);
        PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
        DealAndLay(7, kBoard);
        PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
        Settle();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const auto notices =
            mainWindow->findChildren<QMessageBox*>(QStringLiteral("recordNotKeptNotice"));
        ASSERT_THAT(notices, SizeIs(1));
        EXPECT_TRUE(notices[0]->isVisible());
        EXPECT_EQ(notices[0]->text(),
                  QStringLiteral("学習の記録を残せません。") + RecordProblemText(c.problem));
        EXPECT_EQ(DescribeEntry(HistoryPath()), before);
        PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
        EXPECT_EQ(mainWindow->board().moveCounter, 2) << "play goes on";
    }
}

// A disk that fills up in the middle of a run: said once, however many rows wait for it.
TEST_F(RecordTest, AFullDiskIsToldOnce) {
    DealAndLay(7, kBoard);
    FileSizeLimit full(1);
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
    PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
    DealAndLay(7, kBoard);
    Settle();
    const auto notices =
        mainWindow->findChildren<QMessageBox*>(QStringLiteral("recordNotKeptNotice"));
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_TRUE(notices[0]->text().startsWith(QStringLiteral("学習の記録を残せません。")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The last write, as the recorder goes with its window, tells no one what it meets: a
// handler reaching into a window being taken down would open a box over it.
TEST(GameRecorderEnd, TheLastWriteTellsNoOne) {
    QTemporaryDir scratch;
    Board board;
    QuietWindow window;
    StdRandomSource random(1);
    FakeTime time;
    GameContext game{board, window, random, time};
    int told = 0;
    {
        std::optional<FileSizeLimit> full;  // outlives the recorder
        GameRecorder recorder(scratch.filePath("history.sqlite"), game);
        recorder.SetNotKeptHandler([&](const QString&) { ++told; });
        recorder.SetDamageHandler([&](const QString&) { ++told; });
        recorder.GameDealt(DealChoices{}, 0, false);
        recorder.MoveTaken(board);
        ASSERT_EQ(told, 0);
        full.emplace(1);  // the row of the game ended by closing cannot be written
    }
    EXPECT_EQ(told, 0);
    GameRecorder recorder(scratch.filePath("history.sqlite"), game);
    recorder.SetNotKeptHandler([&](const QString&) { ++told; });
    FileSizeLimit full(1);
    recorder.GameDealt(DealChoices{}, 0, false);
    ASSERT_TRUE(recorder.Record().WaitUntilWritten(std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 1) << "while the window stands, the same fault is told";
}

}  // namespace
