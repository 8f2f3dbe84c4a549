// A segment holds exactly the rows it was given, in the layout the teacher's reading accepts,
// and a segment that cannot be written leaves nothing behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "classroom/segments/segment_format.h"
#include "classroom/segments/segment_writer.h"
#include "history/record/sqlite_codes.h"

namespace {

// A content with one row for each kind of record is written to a scratch file and read back with
// plain SQL, not with the program's own reader, so a mistake that writer and reader share would
// still show. Column gives the first column of a query as text, which is why the queries join
// several columns into one. The second test takes the paths that must fail: a name already taken
// and a folder that does not exist.
SegmentContent OneGame() {
    SegmentContent c;
    c.login = QStringLiteral("aoki");
    c.tier = 1;
    c.replaces = {QStringLiteral("aoki.mojiclass.0000000000000001")};
    GameRow g;
    g.game = QStringLiteral("g1");
    g.startedAt = QDateTime(QDate(2027, 1, 4), QTime(9, 30));
    g.level = 2;
    g.boardNumber = 4711;
    g.seconds = 95;
    g.ending = GameEnding::Cleared;
    g.assignment = QStringLiteral("a7");
    c.games.push_back(g);
    MistakeRow m;
    m.game = g.game;
    m.move = 3;
    m.firstText = QStringLiteral("12x÷(-3)");
    m.firstAnswer = QStringLiteral("-4x");
    m.secondText = QStringLiteral("4x");
    m.error = PickError::Sign;
    m.kind = ExpressionKind::DivideNeg;
    m.at = g.startedAt.addSecs(20);
    c.mistakes.push_back(m);
    PairRow p;
    p.game = g.game;
    p.move = 1;
    p.expression = QStringLiteral("3x+2x");
    p.answer = QStringLiteral("5x");
    p.kind = ExpressionKind::Like;
    p.seconds = 4.25;
    p.at = g.startedAt.addSecs(4);
    c.pairs.push_back(p);
    return c;
}

// Only the first column is kept, and a NULL becomes an empty text. A query that fails is reported
// here and gives an empty list, so the caller's comparison usually fails as well.
QStringList Column(const QSqlDatabase& db, const QString& select) {
    QStringList values;
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(select)) << select.toStdString();
    while (q.next())
        values << q.value(0).toString();
    return values;
}

TEST(SegmentWriter, HoldsTheRowsGivenInTheLayoutReadersAccept) {
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("segment"));
    QString problem;
    ASSERT_TRUE(WriteSegmentFile(path, OneGame(), problem)) << problem.toStdString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("w"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // Both lists are in order of name, as SegmentTables has an order of its own. The
        // comparison is exact: a table too many fails just as a missing one does.
        QStringList tables;
        for (const SegmentTable& t : SegmentTables())
            tables << QString::fromLatin1(t.name);
        tables.sort();
        EXPECT_EQ(Column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                            " ORDER BY name")),
                  tables);
        EXPECT_EQ(Column(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN"
                                            " ('view', 'trigger')")),
                  QStringList{QStringLiteral("0")});
        for (const SegmentTable& t : SegmentTables()) {
            QStringList want;
            for (const char* c : t.columns)
                want << QString::fromLatin1(c);
            EXPECT_EQ(Column(db, QStringLiteral("SELECT name FROM pragma_table_info('%1')")
                                     .arg(QLatin1String(t.name))),
                      want)
                << t.name;
        }
        // The leading 1 is the format number, which the writer puts in by itself; the login and
        // the tier are those of OneGame.
        EXPECT_EQ(Column(db, QStringLiteral("SELECT format || ' ' || login || ' ' || tier FROM"
                                            " segment")),
                  QStringList{QStringLiteral("1 aoki 1")});
        EXPECT_EQ(Column(db, QStringLiteral("SELECT name FROM replaces")),
                  QStringList{QStringLiteral("aoki.mojiclass.0000000000000001")});
        // Joining with || gives NULL as soon as one part is NULL, so a single value left out
        // spoils the whole line. The start is a local time and is written without an offset, so
        // the expected text is the same in whatever time zone the test runs.
        EXPECT_EQ(
            Column(db, QStringLiteral("SELECT game || ' ' || started_at || ' ' || ending ||"
                                      " ' ' || board_number || ' ' || assignment FROM games")),
            QStringList{QStringLiteral("g1 2027-01-04T09:30:00 cleared 4711 a7")});
        // The mistake was made 20 seconds after the start at 09:30:00, hence 09:30:20.
        EXPECT_EQ(Column(db, QStringLiteral("SELECT error || ' ' || kind || ' ' || at FROM"
                                            " mistakes")),
                  QStringList{QStringLiteral("sign divide-neg 2027-01-04T09:30:20")});
        // 4.25 is exact in binary, so it comes back as text without stray digits.
        EXPECT_EQ(Column(db, QStringLiteral("SELECT expression || ' ' || seconds FROM pairs")),
                  QStringList{QStringLiteral("3x+2x 4.25")});
        // SQLite keeps write-ahead logging as a lasting setting in the file, so a segment written
        // that way would answer "wal" here and want further files beside it when opened.
        EXPECT_EQ(Column(db, QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
    }
    // The connection may go only after the block above has ended and its QSqlDatabase is
    // destroyed; Qt warns of a connection removed while still in use.
    RemoveSqliteConnection(QStringLiteral("w"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

TEST(SegmentWriter, AFileInTheWayOrAFolderThatTakesNoFileLeavesNothing) {
    QTemporaryDir scratch;
    const QString taken = scratch.filePath(QStringLiteral("taken"));
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    QString problem;
    EXPECT_FALSE(WriteSegmentFile(taken, OneGame(), problem));
    EXPECT_FALSE(problem.isEmpty());
    // The refused write must leave the other file's content as it was, not only its name.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("mine"));

    // Emptied so that the message of the first failure cannot pass for one of the second.
    problem.clear();
    // Several levels of the path are missing, and the writer is expected to fail rather than to
    // create them.
    const QString nowhere = scratch.filePath(QStringLiteral("no/such/folder/segment"));
    EXPECT_FALSE(WriteSegmentFile(nowhere, OneGame(), problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

}  // namespace
