// Pupils' files of a class folder made by hand for tests: segments as the pupil's game
// writes them, and the file older games wrote, with the record's own layout steps and
// writes, in the rollback-journal mode those games wrote it in; and a small class of
// three whose figures each show a fault of the reading.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <unistd.h>

#include <optional>
#include <vector>

#include "classroom/segments/segment_format.h"
#include "classroom/segments/segment_writer.h"
#include "history/history_database.h"
#include "history/history_rows.h"
#include "history/history_schema.h"

struct PupilRows {
    std::vector<GameRow> games;
    std::vector<GameRow> inPlay;  // dealt and not ended
    std::vector<MistakeRow> mistakes;
    std::vector<PairRow> pairs;
};

// Runs `statement` on the SQLite file at `path` through a connection of its own.
inline bool RunOnFile(const QString& path, const QString& statement) {
    const QString name = QUuid::createUuid().toString();
    bool ran = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ran = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(name);
    return ran;
}

// The rows written by the record's own writes into a record of the current layout.
inline void WriteRecordFile(const QString& path, const PupilRows& rows) {
    HistoryDatabase db(path);
    ASSERT_TRUE(db.Open()) << path.toStdString();
    for (const GameRow& g : rows.inPlay)
        ASSERT_TRUE(db.WriteGameStart(g));
    for (const GameRow& g : rows.games)
        ASSERT_TRUE(db.WriteGame(g)) << path.toStdString();
    for (const MistakeRow& m : rows.mistakes)
        ASSERT_TRUE(db.WriteMistake(m));
    for (const PairRow& p : rows.pairs)
        ASSERT_TRUE(db.WritePair(p));
}

// The file older games wrote into the class folder: a copy of the record at the layout of
// their day (kLegacyFileLayout), its rows taken column by column from a record the record's
// own writes made; a file there already gets them after its own, as a game's later copy.
inline void WritePupilFile(const QString& path, const PupilRows& rows) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString record = scratch.filePath(QStringLiteral("history.sqlite"));
    WriteRecordFile(record, rows);
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << path.toStdString();
        ASSERT_EQ(MigrateSchema(db, nullptr, kLegacyFileLayout), MigrationResult::Done);
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("ATTACH '%1' AS record")
                       .arg(QString(record).replace(QLatin1Char('\''), QStringLiteral("''")))));
        for (const char* table : {"games", "mistakes", "pairs"}) {
            QStringList columns;
            ASSERT_TRUE(
                q.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE name <> 'id'")
                           .arg(QLatin1String(table))));
            while (q.next())
                columns << q.value(0).toString();
            const QString list = columns.join(QStringLiteral(", "));
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM record.%1")
                                   .arg(QLatin1String(table), list)))
                << table;
        }
        ASSERT_TRUE(q.exec(QStringLiteral("DETACH record")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
    }
    QSqlDatabase::removeDatabase(name);
}

// The ended games of `rows`, with their mistakes and pairs, as a segment of `login`'s in
// `folder`, as the pupil's game puts one there; its name.
inline QString WritePupilSegment(const QString& folder, const QString& login, const PupilRows& rows,
                                 int tier = 0, const QStringList& replaces = {}) {
    SegmentContent content;
    content.login = login;
    content.tier = tier;
    content.replaces = replaces;
    content.games = rows.games;
    content.mistakes = rows.mistakes;
    content.pairs = rows.pairs;
    const QString name = SegmentFileName(login, NewSegmentId());
    QString problem;
    EXPECT_TRUE(WriteSegmentFile(QDir(folder).filePath(name), content, problem))
        << problem.toStdString();
    return name;
}

// Any file of this user's passes for the pupil it is named after.
inline bool OwnedByTester(uid_t uid, const QString&) {
    return uid == geteuid();
}

// The moment the class is read at: the last 7 days reach back to 12-17 12:00.
inline QDateTime ClassNow() {
    return QDateTime(QDate(2026, 12, 24), QTime(12, 0));
}

inline GameRow PupilGame(const QString& id, int daysAgo, GameEnding ending, int seconds,
                         int board = 0) {
    GameRow g;
    g.game = id;
    g.startedAt = ClassNow().addDays(-daysAgo);
    g.level = 2;
    g.seconds = seconds;
    g.ending = ending;
    g.boardNumber = board;
    return g;
}

inline MistakeRow PupilMistake(const QString& game, PickError error,
                               std::optional<ExpressionKind> kind,
                               const QString& expression = QStringLiteral("4x-x"),
                               const QString& answer = QStringLiteral("3x"), bool firstPress = true,
                               PickRefusal reason = PickRefusal::Tags) {
    MistakeRow m;
    m.game = game;
    m.move = 1;
    m.firstText = firstPress ? expression : QStringLiteral("7");
    m.firstAnswer = firstPress ? answer : QString();
    m.secondText = firstPress ? QStringLiteral("7") : expression;
    m.secondAnswer = firstPress ? QString() : answer;
    m.reason = reason;
    m.error = error;
    m.kind = kind;
    m.at = ClassNow();
    return m;
}

inline PairRow PupilPair(const QString& game, ExpressionKind kind) {
    return {game, 1, QStringLiteral("2x+x"), QStringLiteral("3x"), kind, 2.0, ClassNow()};
}

inline std::vector<PairRow> PupilPairs(const QString& game, ExpressionKind kind, int n) {
    return std::vector<PairRow>(static_cast<std::size_t>(n), PupilPair(game, kind));
}

// aoki: two games that ended, one of them 10 days ago, and one interrupted two days ago;
// weak at products (1 right of 3), missing by operation most. On board 4711 a clear in
// 120 s and a game still in play.
inline PupilRows AokiRows() {
    PupilRows r;
    r.games = {PupilGame(QStringLiteral("a1"), 1, GameEnding::Cleared, 120, 4711),
               PupilGame(QStringLiteral("a2"), 10, GameEnding::Stuck, 300),
               PupilGame(QStringLiteral("a3"), 2, GameEnding::Interrupted, 60)};
    r.inPlay = {PupilGame(QStringLiteral("a4"), 0, GameEnding::Closed, 0, 4711)};
    r.mistakes = {
        PupilMistake(QStringLiteral("a1"), PickError::Sign, ExpressionKind::Like,
                     QStringLiteral("3x+2x"), QStringLiteral("5x")),
        PupilMistake(QStringLiteral("a1"), PickError::Operation, ExpressionKind::Times,
                     QStringLiteral("3x+2x"), QStringLiteral("5x")),
        PupilMistake(QStringLiteral("a2"), PickError::Operation, ExpressionKind::Times),
        // Two answers picked together: of no kind, and no expression missed.
        PupilMistake(QStringLiteral("a2"), PickError::Other, std::nullopt, QStringLiteral("5x"),
                     QString()),
    };
    for (const auto& pairs : {PupilPairs(QStringLiteral("a1"), ExpressionKind::Like, 3),
                              PupilPairs(QStringLiteral("a1"), ExpressionKind::Times, 1)})
        r.pairs.insert(r.pairs.end(), pairs.begin(), pairs.end());
    return r;
}

// baba: on board 4711 a clear in 90 s with a mistake, two undos and サーチ, and a stuck
// game of 50 s; board 12 played before it, and an unnumbered game after it.
inline PupilRows BabaRows() {
    PupilRows r;
    GameRow fast = PupilGame(QStringLiteral("b1"), 1, GameEnding::Cleared, 90, 4711);
    fast.undos = 2;
    fast.searchUsed = true;
    r.games = {PupilGame(QStringLiteral("b0"), 3, GameEnding::Cleared, 200, 12), fast,
               PupilGame(QStringLiteral("b2"), 1, GameEnding::Stuck, 50, 4711),
               PupilGame(QStringLiteral("b3"), 0, GameEnding::Cleared, 70)};
    r.games[2].startedAt = r.games[2].startedAt.addSecs(600);
    r.mistakes = {
        PupilMistake(QStringLiteral("b1"), PickError::Sign, ExpressionKind::LikeNeg,
                     QStringLiteral("3x+2x"), QStringLiteral("5x"), false),
        // Out of line: the expressions were a pair; nothing of them was missed.
        PupilMistake(QStringLiteral("b0"), PickError::Position, ExpressionKind::Divide,
                     QStringLiteral("6x÷3"), QStringLiteral("2x"), true, PickRefusal::Position)};
    for (const auto& pairs : {PupilPairs(QStringLiteral("b1"), ExpressionKind::LikeNeg, 1),
                              PupilPairs(QStringLiteral("b0"), ExpressionKind::Divide, 3)})
        r.pairs.insert(r.pairs.end(), pairs.begin(), pairs.end());
    return r;
}

// chiba: a file made, nothing played yet.
inline PupilRows ChibaRows() {
    return {};
}

// Who made a file, for a file not its pupil's own: the tester is "tester".
inline QString TesterName(uid_t uid) {
    return uid == geteuid() ? QStringLiteral("tester") : QString::number(uid);
}

inline void WriteClass(const QString& folder) {
    WritePupilFile(QDir(folder).filePath(QStringLiteral("aoki.mojiclass")), AokiRows());
    WritePupilFile(QDir(folder).filePath(QStringLiteral("baba.mojiclass")), BabaRows());
    WritePupilFile(QDir(folder).filePath(QStringLiteral("chiba.mojiclass")), ChibaRows());
}
