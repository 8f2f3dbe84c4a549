// Files of every age are brought forward when opened, keeping what they hold, their mistakes
// named again from their texts; a file of a newer program is left alone.
#include "history/history_schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <optional>
#include <string>

#include "history/history_database.h"
#include "history/kind_reads.h"
#include "tests/history/history_fixtures.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

// Runs statements on a file outside the record's own code, as an older program would have,
// on the layout it made when `layout` is given.
void RunOnFile(const QString& path, const QStringList& statements, int layout = 0) {
    {
        // The connection and its query live in this inner block because Qt wants no object left on
        // a connection when removeDatabase drops its name. Without the block, the name would be
        // dropped while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "old-program");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // With layout 0 the file starts empty and the statements must make their own tables. Any
        // higher layout has MigrateSchema stop at that version first, so the statements find its
        // tables ready.
        if (layout > 0) {
            ASSERT_EQ(MigrateSchema(db, nullptr, layout), MigrationResult::Done);
        }
        QSqlQuery q(db);
        // The statements go one at a time, as Qt's SQLite driver refuses several in one exec. The
        // first that fails ends the helper with its text.
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old-program"));
}

TEST(HistorySchema, AFileOfTheFirstLayoutIsBroughtForwardWithItsRows) {
    ScratchRecord scratch;
    QStringList first;
    for (const char* const* s = kFirstSchema; *s != nullptr; ++s)
        first << QString::fromLatin1(*s);
    // RunOnFile is called without a layout here, so nothing else marks the file's version. SQLite
    // starts user_version at 0, and the file has to say 1 to pass for one of the first layout.
    first << QStringLiteral("PRAGMA user_version = 1")
          << QStringLiteral(
                 "INSERT INTO games (game, started_at, level, form, clearable_only, seconds,"
                 " ending, search_used, undos, restarts, moves, ranked) VALUES ('old',"
                 " '2026-12-24T09:01:00Z', 2, 0, 0, 100, 'cleared', 0, 0, 0, 14, 0)")
          << QStringLiteral(
                 "INSERT INTO mistakes (game, move, first_text, second_text, reason)"
                 " VALUES ('old', 3, '3x+2x', '6x', 'tags')");
    RunOnFile(scratch.Path(), first);

    HistoryDatabase db(scratch.Path());
    // The row inserted above repeats the values of the fixture Game(1), such as level 2, 100
    // seconds and 14 moves. Only the key differs, so a change to the fixture needs the same change
    // in the SQL.
    GameRow old = Game(1);
    old.game = QStringLiteral("old");
    EXPECT_THAT(db.Games(), ElementsAre(old));  // no board number, no explanations
    // The old row held two texts and a reason; error and kind are worked out from the texts. 3x+2x
    // makes 5x, and 6x comes from none of the slips that have a name, so the error is Other while
    // the kind is still Like.
    MistakeRow mistake = Mistake("old", "3x+2x", "", "6x", "", PickRefusal::Tags, 3,
                                 PickError::Other, ExpressionKind::Like);
    // The old insert gives the mistake no time, so it takes the start of the game it belongs to.
    mistake.at = old.startedAt;
    EXPECT_THAT(db.Mistakes(), ElementsAre(mistake));
    // A row with a board number goes in beside the old one, which shows that the upgraded tables
    // take new rows and that writing them leaves the old row unchanged.
    GameRow numbered = Game(2);
    numbered.boardNumber = 5;
    EXPECT_TRUE(db.WriteGame(numbered));
    EXPECT_TRUE(db.WriteMistake(Mistake("game-2", "4x-x", "3x", "2x", "")));
    EXPECT_THAT(db.Games(), ElementsAre(old, numbered));
    QSqlQuery q(db.Connection());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), CurrentSchemaVersion());
}

// An older record's mistakes kept their texts only: those that read as an expression and
// an answer get their error and kind, the others `other` and no kind; each gets its game's
// start for its time, and the kinds' tallies count them once.
TEST(HistorySchema, AnOlderRecordsMistakesAreNamedFromTheirTexts) {
    // The slips can be followed by hand. 12x÷(-3) is -4x, so 4x lost the sign, whichever was
    // pressed first. 5x+7-3x is 2x+7, so 2x lost the constant. 2x×3 is 6x, and 5x comes from
    // adding 2 and 3. 4x-x is 3x, a right pair refused for its position. The last two rows hold no
    // expression that can be read, so they have no kind.
    const struct {
        const char* first;
        const char* second;
        const char* reason;
        PickError error;
        std::optional<ExpressionKind> kind;
    } mistakes[] = {
        {"12x÷(-3)", "4x", "tags", PickError::Sign, ExpressionKind::DivideNeg},
        {"4x", "12x÷(-3)", "tags", PickError::Sign, ExpressionKind::DivideNeg},
        {"4x-x", "3x", "position", PickError::Position, ExpressionKind::LikeNeg},
        {"5x+7-3x", "2x", "tags", PickError::Constant, ExpressionKind::ConstNeg},
        {"2x×3", "5x", "tags", PickError::Operation, ExpressionKind::Times},
        {"3x+2x", "6x", "tags", PickError::Other, ExpressionKind::Like},
        {"5x", "6x", "tags", PickError::Other, std::nullopt},
        {"e00", "a01", "tags", PickError::Other, std::nullopt},
    };
    // Both layouts are older than the naming of mistakes, but they are reached differently: 1 from
    // the statements of kFirstSchema, 3 through MigrateSchema. The same rows must come out alike
    // from both.
    for (int layout : {1, 3}) {
        SCOPED_TRACE("the layout of version " + std::to_string(layout));
        ScratchRecord scratch;
        QStringList old;
        if (layout == 1)
            for (const char* const* s = kFirstSchema; *s != nullptr; ++s)
                old << QString::fromLatin1(*s);
        old << QStringLiteral(
            "INSERT INTO games (game, started_at, level, form, clearable_only, seconds, ending,"
            " search_used, undos, restarts, moves, ranked) VALUES ('old',"
            " '2026-12-24T09:01:00Z', 2, 0, 0, 100, 'cleared', 0, 0, 0, 14, 0)");
        // The texts hold no quotes, so they can be set straight into the SQL. They are read as
        // UTF-8 because of × and ÷.
        for (const auto& m : mistakes)
            old << QStringLiteral(
                       "INSERT INTO mistakes (game, move, first_text, second_text,"
                       " reason) VALUES ('old', 2, '%1', '%2', '%3')")
                       .arg(QString::fromUtf8(m.first), QString::fromUtf8(m.second),
                            QLatin1String(m.reason));
        // A game an earlier program never wrote the row of: its mistake has no time.
        old << QStringLiteral(
            "INSERT INTO mistakes (game, move, first_text, second_text, reason)"
            " VALUES ('killed', 1, 'x+x', '3x', 'tags')");
        if (layout == 1)
            old << QStringLiteral("PRAGMA user_version = 1");
        // For layout 1 the statements make the tables themselves, so 0 is passed. Passing 1 would
        // have the tables made twice.
        RunOnFile(scratch.Path(), old, layout == 1 ? 0 : layout);

        HistoryDatabase db(scratch.Path());
        const std::vector<MistakeRow> named = db.Mistakes();
        // One more than the table above: the mistake of the game 'killed' is kept too, although no
        // games row exists for it.
        ASSERT_THAT(named, SizeIs(std::size(mistakes) + 1));
        const QDateTime start = Game(1).startedAt;
        // The rows are matched by position, so this relies on Mistakes() giving them in the order
        // they were inserted.
        for (std::size_t i = 0; i < std::size(mistakes); ++i) {
            SCOPED_TRACE(std::string(mistakes[i].first) + " and " + mistakes[i].second);
            EXPECT_EQ(named[i].error, mistakes[i].error);
            EXPECT_EQ(named[i].kind, mistakes[i].kind);
            EXPECT_EQ(named[i].at, start);
        }
        // Naming needs only the texts, so x+x gets its kind even without a game. The time would
        // come from the games row, and with none it stays invalid instead of being made up.
        EXPECT_EQ(named.back().kind, ExpressionKind::Like);
        EXPECT_FALSE(named.back().at.isValid());
        EXPECT_EQ(db.Games().at(0).mode, GameMode::Normal);

        // A mistake and a pair of the new layout: the older mistakes are not counted twice.
        MistakeRow later = Mistake("new", "3x-x", "2x", "4x", "", PickRefusal::Tags, 1,
                                   PickError::Combine, ExpressionKind::LikeNeg);
        // A day later, so that the new mistake falls in a day of its own and cannot hide in the
        // tally of the older ones.
        later.at = start.addDays(1);
        ASSERT_TRUE(db.WriteMistake(later));
        ASSERT_TRUE(db.WritePair({"new", 1, "3x-x", "2x", ExpressionKind::LikeNeg, 2, later.at}));
        const KindHistories histories = ReadKindHistories(db.Connection());
        ASSERT_FALSE(histories.problem);
        // Builds the expected tally of one day. The mistakes are indexed by the value of
        // PickError, and errors not given stay at 0, so a count under the wrong error fails the
        // comparison too.
        auto day = [](const QDate& d, int pairs, std::map<PickError, int> mistakes) {
            KindDay k{d, pairs, {}};
            for (const auto& [error, n] : mistakes)
                k.mistakes[static_cast<std::size_t>(error)] = n;
            return k;
        };
        const QDate first = start.date();
        // The two press orders of 12x÷(-3) and 4x add up to 2 under one kind. Pairs are 0, as the
        // old rows hold mistakes only.
        EXPECT_THAT(histories.Of(ExpressionKind::DivideNeg).days,
                    ElementsAre(day(first, 0, {{PickError::Sign, 2}})));
        EXPECT_THAT(histories.Of(ExpressionKind::LikeNeg).days,
                    ElementsAre(day(first, 0, {{PickError::Position, 1}}),
                                day(first.addDays(1), 1, {{PickError::Combine, 1}})));
        // The mistake without a time is tallied under a null date, which sorts before every real
        // one. It is not dropped and not added to another day.
        EXPECT_THAT(histories.Of(ExpressionKind::Like).days,
                    ElementsAre(day(QDate(), 0, {{PickError::Other, 1}}),
                                day(first, 0, {{PickError::Other, 1}})));
        EXPECT_EQ(histories.Of(ExpressionKind::DivideNeg).lastMistakeAt, start);
    }
}

// The fifth step gives every game the assignment it was dealt for: none for those before.
TEST(HistorySchema, AGamesAssignmentIsKeptAndOlderGamesHaveNone) {
    ScratchRecord scratch;
    // Layout 4 is the last one before games had an assignment, so this row can only get its value
    // from the upgrade.
    RunOnFile(
        scratch.Path(),
        {QStringLiteral("INSERT INTO games (game, started_at, level, form, clearable_only, seconds,"
                        " ending, search_used, undos, restarts, moves, ranked) VALUES ('old',"
                        " '2026-12-24T09:01:00Z', 2, 0, 0, 100, 'cleared', 0, 0, 0, 14, 0)")},
        4);
    HistoryDatabase db(scratch.Path());
    GameRow given = Game(2);
    given.assignment = QStringLiteral("week-2");
    ASSERT_TRUE(db.WriteGameStart(given));
    // The same game is written at its start and at its end. The second write must replace the
    // first, which is why two games are expected below and not three, with week-3 kept.
    given.assignment = QStringLiteral("week-3");  // the row again at the game's end
    ASSERT_TRUE(db.WriteGame(given));
    const std::vector<GameRow> games = db.Games();
    ASSERT_THAT(games, SizeIs(2));
    // A null and an empty QString compare equal, so this holds for either form of "none".
    EXPECT_EQ(games[0].assignment, QString());
    EXPECT_EQ(games[1].assignment, QStringLiteral("week-3"));
}

TEST(HistorySchema, AFileOfANewerProgramIsLeftAsItIs) {
    ScratchRecord scratch;
    // One version above the current is the nearest a newer file can be. Its games table has the
    // single column x, so it fits none of the columns this program writes.
    RunOnFile(scratch.Path(),
              {QStringLiteral("CREATE TABLE games (x)"),
               QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1)});
    QFile file(scratch.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is kept to compare bytes. That also catches changes which no query would
    // show, such as the header bytes SQLite rewrites when a file is switched to WAL.
    const QByteArray before = file.readAll();
    file.close();

    HistoryDatabase db(scratch.Path());
    EXPECT_FALSE(db.WriteGame(Game(1)));
    EXPECT_EQ(db.Problem().fault, RecordFault::NewerProgram);
    EXPECT_TRUE(db.Problem().Lasting());
    // An empty path means that the file was not moved out of the way to make room for a fresh
    // record.
    EXPECT_EQ(db.TakeMovedAsidePath(), QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

}  // namespace
