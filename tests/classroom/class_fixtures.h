// A pupil's own record and a class folder beside it in a scratch folder, games written to
// the record as the recorder writes them, and the rows of either file read as plain lines
// without opening the class file through the record's own code, which would change it.
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "history/history_database.h"
#include "tests/history/history_fixtures.h"

// Every row of the games, mistakes and pairs of the file at `path`, each as one line of its
// columns but its number, sorted; the kind tallies too, without their latest times. The
// file is opened read-only.
inline std::map<std::string, std::vector<std::string>> FileLines(const QString& path) {
    std::map<std::string, std::vector<std::string>> lines;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open()) << path.toStdString();
        for (const char* table : {"games", "mistakes", "pairs", "kind_days", "review_kinds"}) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))))
                << table;
            const QSqlRecord columns = query.record();
            auto& rows = lines[table];
            while (query.next()) {
                QStringList values;
                for (int i = 0; i < columns.count(); ++i)
                    if (columns.fieldName(i) != QStringLiteral("id") &&
                        columns.fieldName(i) != QStringLiteral("last_at"))
                        values << query.value(i).toString();
                rows.push_back(values.join(QLatin1Char('|')).toStdString());
            }
            std::sort(rows.begin(), rows.end());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

inline QVariant ReadOne(const QString& path, const QString& statement) {
    const QString name = QUuid::createUuid().toString();
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(statement) && query.next()) << statement.toStdString();
        value = query.value(0);
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

inline PairRow Pair(const QString& game, int move, ExpressionKind kind, int second = 0) {
    PairRow p;
    p.game = game;
    p.move = move;
    p.expression = QStringLiteral("%1x+x").arg(move);
    p.answer = QStringLiteral("%1x").arg(move + 1);
    p.kind = kind;
    p.seconds = 2.5;
    p.at = QDateTime(QDate(2026, 12, 24), QTime(9, 0), QTimeZone::utc()).addSecs(second);
    return p;
}

// A game as the recorder leaves it: its row at the deal, `mistakes` mistakes and `pairs`
// pairs, and its row again at its end unless it is still in play.
inline void Play(HistoryDatabase& own, const GameRow& game, int mistakes, int pairs,
                 bool ends = true) {
    ASSERT_TRUE(own.WriteGameStart(game));
    for (int m = 0; m < mistakes; ++m) {
        MistakeRow wrong = Mistake(game.game, "3x+2x", "5x", "6x", "", PickRefusal::Tags, m + 1,
                                   PickError::Sign, ExpressionKind::Like);
        wrong.at = game.startedAt.addSecs(m);
        ASSERT_TRUE(own.WriteMistake(wrong));
    }
    for (int p = 0; p < pairs; ++p) {
        ASSERT_TRUE(own.WritePair(Pair(game.game, p + 1, ExpressionKind::Like, 60 * p)));
    }
    if (ends) {
        ASSERT_TRUE(own.WriteGame(game));
    }
}
