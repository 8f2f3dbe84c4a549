/*
 * Fills class folders with SQLite files of generated games, either many small segments per pupil
 * or one legacy file. MakeBenchClasses reuses a folder whose marker fits, or else clears it and
 * writes the files pupil by pupil; GamesPublished then tells the next game's number and
 * PublishOneGame adds that game. Both layouts get their rows from RowStatements and go through
 * WithFile, which opens the file and ends the process on failure. No state is held in memory
 * between calls: file names, or the rows of a legacy file, say how far a pupil has come.
 */
#include "bench/history/class_folder_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "classroom/segments/segment_format.h"
#include "history/record/history_schema.h"

namespace {

constexpr int kPairsPerGame = 30;
constexpr int kMistakesPerGame = 3;
constexpr int kMerged = 8;  // segments of a tier merged into one of the next

// Games start an hour apart, the last of them now; a board is numbered every tenth game.
QStringList RowStatements(const QString& login, int seed, int from, int to, int games) {
    // The seed is added to the start as seconds, which sets the pupils' games apart from one
    // another.
    const qint64 start = QDateTime::currentSecsSinceEpoch() - 3600LL * games;
    // Numbers the games from `from` up to but not including `to`: 8 and 16 give 8 to 15. The first
    // SELECT yields its row unconditionally, so `from` must be less than `to`. The text ends
    // without a statement, so that a second table can be joined on with a comma.
    const QString n = QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 "
                          "FROM n WHERE i < %2) ")
                          .arg(from)
                          .arg(to - 1);
    // GamesPublished reads the number back from behind the '-g', so the two must change together.
    const QString game = QStringLiteral("'%1-g' || i").arg(login);
    const QString at = QStringLiteral(
                           "strftime('%Y-%m-%dT%H:%M:%S', %1 + 3600 * i + %2, "
                           "'unixepoch', 'localtime')")
                           .arg(start)
                           .arg(seed);
    // Turns a number from 0 to 7 into a kind's code. A game's mistakes share the kind of i % 8,
    // while its pairs go through the kinds by j % 8.
    const QString kinds = QStringLiteral(
        "CASE %1 WHEN 0 THEN 'like' WHEN 1 THEN 'like-neg' WHEN 2 THEN 'const' WHEN 3 THEN "
        "'const-neg' WHEN 4 THEN 'times' WHEN 5 THEN 'times-neg' WHEN 6 THEN 'divide' ELSE "
        "'divide-neg' END");
    // The modulo sign needs the space after it: QString would take %10 for a place marker. By
    // these formulas game 20 gets board number 4002 and game 21 gets 0, games 0, 3, 6 and so on
    // end stuck, and the seconds lie between 60 and 359.
    return {
        n + QStringLiteral("INSERT INTO games (game, started_at, level, form, board_number, "
                           "clearable_only, seconds, ending, search_used, feedback, undos, "
                           "restarts, moves, ranked, mode) SELECT %1, %2, 2, 0, CASE WHEN i % 10 "
                           "= 0 THEN 4000 + i / 10 ELSE 0 END, 0, 60 + (i * 7 + %3) % 300, CASE "
                           "WHEN i % 3 THEN 'cleared' ELSE 'stuck' END, 0, 0, 1, 0, 30, 0, "
                           "'normal' FROM n")
                .arg(game, at)
                .arg(seed),
        n + QStringLiteral(", m(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM m WHERE j < %1) "
                           "INSERT INTO mistakes (game, move, first_text, first_answer, "
                           "second_text, second_answer, reason, error, kind, at) SELECT %2, 1, "
                           "((i + j) % 40) || 'x+x', ((i + j) % 40 + 1) || 'x', '7', '', 'tags', "
                           "CASE j WHEN 0 THEN 'position' WHEN 1 THEN 'sign' ELSE 'constant' END, "
                           "%3, %4 FROM n, m")
                .arg(kMistakesPerGame - 1)
                .arg(game, kinds.arg(QStringLiteral("i % 8")), at),
        n + QStringLiteral(", p(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM p WHERE j < %1) "
                           "INSERT INTO pairs (game, move, expression, answer, kind, seconds, at) "
                           "SELECT %2, j, '2x+x', '3x', %3, 2.0, %4 FROM n, p")
                .arg(kPairsPerGame)
                .arg(game, kinds.arg(QStringLiteral("j % 8")), at),
    };
}

// Stops at the first statement that fails, which leaves a transaction begun before it uncommitted;
// WithFile then aborts on the false.
bool RunEach(QSqlDatabase& db, const QStringList& statements) {
    QSqlQuery q(db);
    for (const QString& s : statements) {
        if (!q.exec(s)) {
            std::fprintf(stderr, "class_folder_bench: %s\n", qPrintable(s));
            return false;
        }
    }
    return true;
}

template <typename Fill>
void WithFile(const QString& path, Fill fill) {
    // A fresh name for the connection, because adding one under a name in use would replace the
    // earlier connection.
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block destroys this handle, and the queries made in `fill`, before
        // removeDatabase runs; Qt requires that no handle or query of the connection is left by
        // then. So `fill` must not keep a copy of `db`.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open() || !fill(db))
            std::abort();
    }
    QSqlDatabase::removeDatabase(name);
}

// The id of a bench segment says its tier and its first game, so that the folder alone
// tells what a pupil has published.
QString SegmentId(int tier, int first) {
    // One hex digit of tier and fifteen of first game: tier 2 from game 64 gives 2000000000000040.
    // GamesPublished cuts the id after its first digit, so a tier must stay below 16.
    return QStringLiteral("%1%2").arg(tier, 1, 16).arg(first, 15, 16, QLatin1Char('0'));
}

void WriteSegment(const QString& folder, const QString& login, int seed, int tier, int first,
                  int games, const QStringList& replaces) {
    const QString path = QDir(folder).filePath(SegmentFileName(login, SegmentId(tier, first)));
    WithFile(path, [&](QSqlDatabase& db) {
        // The page size has to be set before the first table is made, and the other two before
        // BEGIN, as SQLite does not change them inside a transaction.
        QStringList statements = {QStringLiteral("PRAGMA page_size = 1024"),
                                  QStringLiteral("PRAGMA journal_mode = OFF"),
                                  QStringLiteral("PRAGMA synchronous = OFF")};
        // The schema's list ends with a null pointer.
        for (const char* const* s = kSegmentSchema; *s != nullptr; ++s)
            statements << QString::fromLatin1(*s);
        statements << QStringLiteral("BEGIN")
                   << QStringLiteral("INSERT INTO segment VALUES (1, '%1', %2, '%3')")
                          .arg(login)
                          .arg(tier)
                          .arg(QDateTime::currentDateTime().toString(Qt::ISODate));
        for (const QString& name : replaces)
            statements << QStringLiteral("INSERT INTO replaces VALUES ('%1')").arg(name);
        // A segment's games table has an assignment column which the shared statement lacks, so
        // the column and an empty value are put in here. The searched texts must match
        // RowStatements to the letter, otherwise nothing is replaced; the mistakes and pairs
        // statements don't contain them.
        statements << RowStatements(login, seed, first, first + games, games)
                          .replaceInStrings(QStringLiteral(", mode) SELECT"),
                                            QStringLiteral(", mode, assignment) SELECT"))
                          .replaceInStrings(QStringLiteral("'normal' FROM n"),
                                            QStringLiteral("'normal', '' FROM n"))
                   << QStringLiteral("COMMIT");
        return RunEach(db, statements);
    });
}

int Seed(int classIndex, int pupil) {
    // Differs for each pupil as long as a class has no more than 1000: class 2, pupil 5 gives
    // 2005.
    return classIndex * 1000 + pupil;
}

// After `games` games published one at a time: the digits of the number in base 8 are the
// segments of each tier, the highest tiers holding the earliest games.
void WritePupilSegments(const QString& folder, const QString& login, int seed, int games) {
    int size = 1;
    int tier = 0;
    // Finds the largest segment that fits. For 1000 games that is 512, tier 3; the loop below then
    // writes one segment of 512, seven of 64 and five of 8, which is 1750 in base 8. No games
    // means no files.
    while (size * kMerged <= games) {
        size *= kMerged;
        ++tier;
    }
    int first = 0;
    for (; tier >= 0; --tier, size /= kMerged) {
        while (first + size <= games) {
            WriteSegment(folder, login, seed, tier, first, size, {});
            first += size;
        }
    }
}

void WriteLegacy(const QString& folder, const QString& login, int seed, int games) {
    WithFile(QDir(folder).filePath(LegacyFileName(login)), [&](QSqlDatabase& db) {
        if (MigrateSchema(db) != MigrationResult::Done)
            return false;
        QStringList statements{QStringLiteral("BEGIN")};
        // The journal mode can't change inside a transaction, so it follows the COMMIT.
        statements << RowStatements(login, seed, 0, games, games) << QStringLiteral("COMMIT")
                   << QStringLiteral("PRAGMA journal_mode = DELETE");
        return RunEach(db, statements);
    });
}

QString Marker(const BenchClasses& c) {
    // Holds the sizes and the layout only. After a change to the rows or the schema the old
    // folders still match, and must be deleted by hand to be made anew.
    return QStringLiteral("%1 classes, %2 pupils, %3 games, %4\n")
        .arg(c.classes)
        .arg(c.pupils)
        .arg(c.games)
        .arg(c.legacy ? QStringLiteral("legacy") : QStringLiteral("segments"));
}

}  // namespace

QString BenchLogin(int classIndex, int pupil) {
    return QStringLiteral("c%1p%2")
        .arg(classIndex, 2, 10, QLatin1Char('0'))
        .arg(pupil, 4, 10, QLatin1Char('0'));
}

QStringList MakeBenchClasses(const BenchClasses& c) {
    QStringList folders;
    for (int k = 1; k <= c.classes; ++k)
        folders << QDir(c.root).filePath(QStringLiteral("class%1").arg(k, 2, 10, QLatin1Char('0')));
    QFile marker(QDir(c.root).filePath(QStringLiteral("made")));
    if (marker.open(QIODevice::ReadOnly) && marker.readAll() == Marker(c).toUtf8())
        return folders;
    // The marker may still be open from reading another run's sizes; it is closed before its
    // folder goes and it is opened again for writing.
    marker.close();
    // Deletes whatever is in the root, so the root must be a folder used for nothing else.
    QDir(c.root).removeRecursively();
    for (int k = 1; k <= c.classes; ++k) {
        const QString folder = folders[k - 1];
        QDir().mkpath(folder);
        for (int p = 0; p < c.pupils; ++p) {
            if (c.legacy)
                WriteLegacy(folder, BenchLogin(k, p), Seed(k, p), c.games);
            else
                WritePupilSegments(folder, BenchLogin(k, p), Seed(k, p), c.games);
        }
    }
    // Written last: a run broken off earlier leaves no marker, and the next one starts afresh.
    if (marker.open(QIODevice::WriteOnly))
        marker.write(Marker(c).toUtf8());
    return folders;
}

int GamesPublished(const QString& folder, int pupil, bool legacy) {
    // The class number is what follows the five letters of "class": class07 gives 7.
    const QString login = BenchLogin(QFileInfo(folder).fileName().mid(5).toInt(), pupil);
    int games = 0;
    if (legacy) {
        WithFile(QDir(folder).filePath(LegacyFileName(login)), [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            // Compared as numbers, since as text 9 would come after 10. An empty table gives -1 +
            // 1, so the next game is 0.
            if (!q.exec(QStringLiteral("SELECT coalesce(max(CAST(substr(game, instr(game, '-g') "
                                       "+ 2) AS INTEGER)), -1) + 1 FROM games")) ||
                !q.next())
                return false;
            games = q.value(0).toInt();
            return true;
        });
        return games;
    }
    // A bench segment's id is its tier and its first game.
    for (const QString& name : QDir(folder).entryList({LegacyFileName(login) + ".*"})) {
        const FolderName read = ReadFolderName(name);
        if (read.kind != FolderNameKind::Segment)
            continue;
        // A segment of tier t holds 8 to the power t games, so tier 2 from game 64 ends before
        // game 128. The furthest end is the count.
        int size = 1;
        for (int tier = read.segmentId.left(1).toInt(nullptr, 16); tier > 0; --tier)
            size *= kMerged;
        games = std::max(games, read.segmentId.mid(1).toInt(nullptr, 16) + size);
    }
    return games;
}

void PublishOneGame(const QString& folder, int pupil, int game, bool legacy) {
    const QString login = BenchLogin(QFileInfo(folder).fileName().mid(5).toInt(), pupil);
    const int seed = Seed(QFileInfo(folder).fileName().mid(5).toInt(), pupil);
    if (legacy) {
        WithFile(QDir(folder).filePath(LegacyFileName(login)), [&](QSqlDatabase& db) {
            // One transaction, so that a reader sees the game with its mistakes and pairs or not
            // at all.
            return RunEach(db, QStringList{QStringLiteral("BEGIN")}
                                   << RowStatements(login, seed, game, game + 1, game + 1)
                                   << QStringLiteral("COMMIT"));
        });
        return;
    }
    WriteSegment(folder, login, seed, 0, game, 1, {});
    // Eight of a tier become one of the next, which names them; then they go.
    for (int tier = 0, size = 1;; ++tier, size *= kMerged) {
        // Merging can carry on upwards like a carry in base 8. Game 63 makes 64 games: games 56 to
        // 63 become a tier 1 segment, then the eight of tier 1 become one of tier 2 from game 0,
        // and the next tier would start below 0.
        const int first = game + 1 - size * kMerged;
        if (first < 0 || (game + 1) % (size * kMerged) != 0)
            break;
        QStringList merged;
        for (int s = 0; s < kMerged; ++s)
            merged << SegmentFileName(login, SegmentId(tier, first + s * size));
        // Made from the game numbers again, not copied from the eight files. It is written before
        // they are removed, so the folder has the games at every moment, and its replaces table
        // tells which files it stands for.
        WriteSegment(folder, login, seed, tier + 1, first, size * kMerged, merged);
        for (const QString& name : merged)
            QFile::remove(QDir(folder).filePath(name));
    }
}
