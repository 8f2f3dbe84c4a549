// Writes the seeds of the pupil-file fuzzer into a folder: files as the games write them (a
// segment, a legacy file of each layout older games copied the record in, with and without the
// class copy's index) and files made to harm the reading (views, triggers, a recursive view, a text
// past SQLite's limit, values no game writes, WAL mode, cut short):
//   classroom_fuzz_seeds FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <cstdio>
#include <functional>

#include "classroom/segments/segment_format.h"
#include "classroom/segments/segment_writer.h"
#include "history/history_database.h"
#include "history/history_schema.h"

namespace {

// Set once by main before any helper runs; the seed paths are all built from it.
QDir out;

// Runs the statements in order on a connection of its own, made under a fresh UUID so it can't
// clash with another. The first failure, the open included, skips the rest and gives false. The
// inner block destroys the query and the database handle before removeDatabase, which must not be
// called while either still uses the connection.
bool Run(const QString& path, const QStringList& statements) {
    const QString name = QUuid::createUuid().toString();
    bool ran = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ran = db.open();
        QSqlQuery q(db);
        for (const QString& s : statements)
            ran = ran && q.exec(s);
    }
    QSqlDatabase::removeDatabase(name);
    return ran;
}

// The number i varies the row: game 1 is "g1", started at 09:01, form 1, 61 seconds, cleared; game
// 2 is stuck. It is also the minute of the start, so it has to stay below 60.
GameRow Game(int i, int board) {
    GameRow g;
    g.game = QStringLiteral("g%1").arg(i);
    g.startedAt = QDateTime(QDate(2026, 12, 20), QTime(9, i));
    g.level = 2;
    g.form = i % 5;
    g.boardNumber = board;
    g.seconds = 60 + i;
    g.ending = i % 2 ? GameEnding::Cleared : GameEnding::Stuck;
    g.undos = 1;
    g.moves = 20;
    return g;
}

// Three games, each with one mistake and one pair tied to it by the game's key and start time.
// Only g0 carries a board number; the other two have 0.
SegmentContent Content(const QString& login) {
    SegmentContent c;
    c.login = login;
    for (int i = 0; i < 3; ++i) {
        const GameRow g = Game(i, i == 0 ? 4711 : 0);
        c.games.push_back(g);
        c.mistakes.push_back({g.game, 2, QStringLiteral("3x+2x"), QStringLiteral("5x"),
                              QStringLiteral("6x"), QString(), PickRefusal::Tags, PickError::Sign,
                              ExpressionKind::Like, g.startedAt});
        c.pairs.push_back({g.game, 1, QStringLiteral("-5x-8x"), QStringLiteral("-13x"),
                           ExpressionKind::LikeNeg, 2.5, g.startedAt});
    }
    return c;
}

// Gives back the path even when the write failed, since main uses it as the source of the changed
// copies.
QString Segment(const char* name) {
    const QString path = out.filePath(QLatin1String(name));
    QString problem;
    if (!WriteSegmentFile(path, Content(QStringLiteral("eda")), problem))
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return path;
}

// A file at the layout `layout`, empty, made by the record's own layout steps.
bool MadeAt(const QString& path, int layout) {
    const QString name = QUuid::createUuid().toString();
    bool made = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        made = db.open() && MigrateSchema(db, nullptr, layout) == MigrationResult::Done;
    }
    QSqlDatabase::removeDatabase(name);
    return made;
}

// The rows of the record at `from` put into the file at `to`, column by column of the
// file's own tables.
bool CopyRows(const QString& from, const QString& to) {
    const QString name = QUuid::createUuid().toString();
    bool copied = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // The file to fill is opened as main and the source attached as record, so tables of the
        // same name in both stay apart.
        db.setDatabaseName(to);
        QSqlQuery q(db);
        copied = db.open() && q.exec(QStringLiteral("ATTACH '%1' AS record").arg(from));
        for (const char* table : {"games", "mistakes", "pairs"}) {
            QStringList columns;
            // The column list comes from the destination, so a column only the record has is
            // dropped. The id is left out, so ids are not carried over from the source.
            copied =
                copied &&
                q.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE name <> 'id'")
                           .arg(QLatin1String(table)));
            // Reads the names to the end before the same query object is used again for the
            // insert.
            while (copied && q.next())
                columns << q.value(0).toString();
            const QString list = columns.join(QStringLiteral(", "));
            // The list fills both places of %2, so each value lands in the column of its own name
            // whatever the column order of the two tables.
            copied = copied && q.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM "
                                                     "record.%1")
                                          .arg(QLatin1String(table), list));
        }
        copied = copied && q.exec(QStringLiteral("DETACH record"));
    }
    QSqlDatabase::removeDatabase(name);
    return copied;
}

// The file older games wrote: the last of their layouts with the rows of the record's own
// writes, an earlier one with rows of its columns.
QString Legacy(const char* name, int layout, bool classIndex) {
    const QString path = out.filePath(QLatin1String(name));
    // A file left by an earlier run would already have tables and rows; the layout steps are to
    // start from nothing.
    QFile::remove(path);
    if (!MadeAt(path, layout))
        std::fprintf(stderr, "%s: the layout failed\n", name);
    if (layout == kLegacyFileLayout) {
        // Stands in the seed folder only while the rows are copied. The block below closes the
        // record before it is attached, and it is removed afterwards so that it doesn't become a
        // seed.
        const QString record = out.filePath(QStringLiteral("record.scratch"));
        {
            HistoryDatabase db(record);
            db.Open();
            const SegmentContent c = Content(QStringLiteral("eda"));
            for (const GameRow& g : c.games)
                db.WriteGame(g);
            for (const MistakeRow& m : c.mistakes)
                db.WriteMistake(m);
            for (const PairRow& p : c.pairs)
                db.WritePair(p);
        }
        if (!CopyRows(record, path))
            std::fprintf(stderr, "%s: the rows failed\n", name);
        QFile::remove(record);
    } else {
        Run(path, {QStringLiteral("INSERT INTO games (game, started_at, level, form, "
                                  "clearable_only, seconds, ending, search_used, undos, restarts,"
                                  " moves, ranked) VALUES ('g1', '2026-12-20T09:00:00', 2, 0, 0, "
                                  "60, 'cleared', 0, 0, 0, 20, 0)"),
                   QStringLiteral("INSERT INTO mistakes (game, move, first_text, second_text, "
                                  "reason) VALUES ('g1', 1, '3x+2x', '6x', 'tags')")});
    }
    // SQLite keeps WAL mode in the file itself, so it is switched back here to leave a seed that
    // is one plain file.
    QStringList last{QStringLiteral("PRAGMA journal_mode = DELETE")};
    if (classIndex)
        last << QStringLiteral("CREATE INDEX class_pairs_by_game ON pairs (game)");
    Run(path, last);
    return path;
}

// The source stays as it was, so one seed can be the base of many. QFile::copy doesn't overwrite,
// so the name must not be in the folder yet.
void Changed(const QString& from, const char* name, const QStringList& statements) {
    const QString path = out.filePath(QLatin1String(name));
    QFile::copy(from, path);
    if (!Run(path, statements))
        std::fprintf(stderr, "%s: a statement failed\n", name);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object to load its SQL driver plugins, so it comes before any
    // database is opened.
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    out = QDir(QString::fromLocal8Bit(argv[1]));
    // Makes the folder itself, with any missing parents.
    out.mkpath(QStringLiteral("."));
    const QString segment = Segment("segment");
    const QString legacy = Legacy("legacy", kLegacyFileLayout, false);
    Legacy("legacy-class-copy", kLegacyFileLayout, true);
    for (int layout = 1; layout < kLegacyFileLayout; ++layout)
        Legacy(qPrintable(QStringLiteral("legacy-layout-%1").arg(layout)), layout, false);
    Changed(segment, "segment-view", {"CREATE VIEW v AS SELECT * FROM games"});
    Changed(segment, "segment-trigger",
            {"CREATE TRIGGER t AFTER INSERT ON games BEGIN DELETE FROM pairs; END"});
    // The recursion has no end condition, so a reader that steps through all of games would never
    // finish.
    Changed(segment, "segment-recursive-view",
            {"DROP TABLE games",
             "CREATE VIEW games AS WITH RECURSIVE n(i) AS (SELECT 1 UNION "
             "ALL SELECT i + 1 FROM n) SELECT i AS game FROM n"});
    Changed(segment, "segment-huge-text",
            {"UPDATE mistakes SET first_text = printf('%.*c', 70000, 'x') WHERE rowid = 1"});
    // The value still fits a signed 32-bit integer, so only a check of its range can refuse it,
    // not a check of its width.
    Changed(segment, "segment-negative-seconds", {"UPDATE games SET seconds = -1294967296"});
    Changed(segment, "segment-newer", {"UPDATE segment SET format = 2"});
    Changed(segment, "segment-replaces",
            {"INSERT INTO replaces VALUES ('eda.mojiclass.0123456789abcdef')"});
    // A blob where text is expected, with a zero byte and a byte that is not valid UTF-8. It also
    // matches none of the games.
    Changed(segment, "segment-blob-key", {"UPDATE pairs SET game = x'00ff'"});
    Changed(legacy, "legacy-view", {"CREATE VIEW v AS SELECT * FROM games"});
    // Leaves the file without a single ended game.
    Changed(legacy, "legacy-in-play", {"UPDATE games SET ending = 'playing'"});
    // The mode outlives the connection: the file's header still asks for WAL when the seed is
    // opened alone.
    Changed(legacy, "legacy-wal", {"PRAGMA journal_mode = WAL"});
    // Keeps at most the first 1500 bytes: SQLite's 100-byte header survives, but the pages it
    // speaks of are missing or incomplete.
    QFile cut(out.filePath(QStringLiteral("segment-cut")));
    QFile whole(segment);
    if (whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly))
        cut.write(whole.read(1500));
    return 0;
}
