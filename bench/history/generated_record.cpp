/*
 * Generates a learning record from a fixed seed and hands out the objects the benchmarks share.
 * The first call of ReadRecord or WriteRecord constructs a Record, whose constructor runs
 * MakeRecord on a file in a new temporary folder. RecordFolder and RecordGames are read at that
 * moment, so they must be set before; later changes don't reach a record already made.
 */
#include "bench/history/generated_record.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include <cstdlib>
#include <random>

#include "history/record/history_database.h"
#include "history/record/history_rows.h"

int& RecordGames() {
    static int games = 10000;
    return games;
}

QString& RecordFolder() {
    static QString folder;
    return folder;
}

namespace {

constexpr int kMistakesPerGame = 3;
constexpr int kReviewEvery = 20;  // games: one in twenty is a review board

QString AnyKind(std::mt19937& random) {
    return KindCodeText(kExpressionKinds[random() % kExpressionKinds.size()]);
}

// Every pair of a cleared board of the game's level, of kinds at random, a few seconds each.
void AddPairs(QSqlQuery& pair, const QString& key, int level, const QDateTime& start,
              std::mt19937& random) {
    // Six pairs at level 1, thirty at level 4.
    for (int move = 1; move <= 2 * (4 * level - 1); ++move) {
        const int a = 2 + static_cast<int>(random() % 40);
        // Values are bound by position, so their order must be that of the columns in the
        // statement MakeRecord prepares.
        pair.addBindValue(key);
        pair.addBindValue(move);
        pair.addBindValue(QStringLiteral("%1x+x").arg(a));
        pair.addBindValue(QStringLiteral("%1x").arg(a + 1));
        pair.addBindValue(AnyKind(random));
        // From 1 to 9.999 seconds.
        pair.addBindValue(1 + static_cast<double>(random() % 9000) / 1000);
        pair.addBindValue(start.addSecs(5 * move).toString(Qt::ISODate));
        pair.exec();
    }
}

}  // namespace

void MakeRecord(const QString& path) {
    HistoryDatabase db(path);
    if (!db.Open())
        std::abort();
    QSqlDatabase c = db.Connection();
    // One transaction around the whole record; otherwise SQLite would commit, and wait for the
    // disk, at each inserted row.
    c.transaction();
    QSqlQuery game(c);
    game.prepare(QStringLiteral(
        "INSERT INTO games (game, started_at, level, form, board_number, clearable_only,"
        " seconds, ending, search_used, feedback, undos, restarts, moves, ranked, mode)"
        " VALUES (?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 1, 0, 20, 0, ?)"));
    QSqlQuery mistake(c);
    mistake.prepare(
        QStringLiteral("INSERT INTO mistakes (game, move, first_text, first_answer, second_text,"
                       " second_answer, reason, error, kind, at)"
                       " VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?)"));
    QSqlQuery pair(c);
    pair.prepare(
        QStringLiteral("INSERT INTO pairs (game, move, expression, answer, kind, seconds, at)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // The standard fixes this generator's numbers for a seed, and plain remainders keep them the
    // same with any library. A draw added, dropped or moved changes the rows after it.
    std::mt19937 random(20261225);
    const QDateTime start(QDate(2026, 4, 1), QTime(9, 0));
    for (int i = 0; i < RecordGames(); ++i) {
        const QString key = QStringLiteral("game-%1").arg(i);
        // Ten minutes apart, so 10,000 games cover about 69 days, from 1 April into June.
        const QDateTime started = start.addSecs(600 * i);
        const int level = 1 + static_cast<int>(random() % 4);
        const bool cleared = random() % 3 != 0;
        game.addBindValue(key);
        game.addBindValue(started.toString(Qt::ISODate));
        game.addBindValue(level);
        game.addBindValue(static_cast<int>(random() % 5));
        game.addBindValue(30 * level + static_cast<int>(random() % 200));
        game.addBindValue(EndingCode(cleared ? GameEnding::Cleared : GameEnding::NewDeal));
        game.addBindValue(ModeCode(i % kReviewEvery == 0 ? GameMode::Review : GameMode::Normal));
        game.exec();
        for (int m = 0; m < kMistakesPerGame; ++m) {
            const int a = 2 + static_cast<int>(random() % 40);
            // The third mistake is refused for its position and gets the matching error; the first
            // two are refused for their tags and draw an error from entries 1 to 5, so kPickErrors
            // needs at least six.
            const bool apart = m == 2;
            mistake.addBindValue(key);
            mistake.addBindValue(1 + m);
            mistake.addBindValue(QStringLiteral("%1x+x").arg(a));
            mistake.addBindValue(QStringLiteral("%1x").arg(a + 1));
            mistake.addBindValue(QStringLiteral("%1x").arg(a + 2));
            mistake.addBindValue(ReasonCode(apart ? PickRefusal::Position : PickRefusal::Tags));
            mistake.addBindValue(
                ErrorCodeText(apart ? PickError::Position : kPickErrors[1 + random() % 5]));
            mistake.addBindValue(AnyKind(random));
            mistake.addBindValue(started.addSecs(7 * m).toString(Qt::ISODate));
            mistake.exec();
        }
        AddPairs(pair, key, level, started, random);
    }
    c.commit();
}

Record& ReadRecord() {
    // Held by pointer, so that program exit doesn't destroy it. Deleting it is left to the caller,
    // and makes QTemporaryDir remove the folder; the function must not be used after that, as it
    // would return the deleted object.
    static Record* record = new Record;
    return *record;
}

Record& WriteRecord() {
    static Record* record = new Record;
    return *record;
}

QTemporaryDir& ClassFolder() {
    static QTemporaryDir* folder = new QTemporaryDir;
    return *folder;
}
