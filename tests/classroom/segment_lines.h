// What a pupil's segments in a class folder hold, read back as the teacher counts them (a
// segment named in another's `replaces` left out), beside what the pupil's own record holds
// of its ended games, both as plain lines in the segments' order of columns; and how many
// times each game was found, to tell a game published twice.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "classroom/segments/segment_format.h"

struct PublishedLines {
    std::map<std::string, std::vector<std::string>> tables;  // games, mistakes, pairs; sorted
    std::map<std::string, int> timesFound;                   // by game
    QStringList segments;                                    // the pupil's segments counted
    QStringList replaced;  // present, but named in another's `replaces`

    std::vector<std::string> Twice() const {
        std::vector<std::string> games;
        for (const auto& [game, n] : timesFound)
            if (n > 1)
                games.push_back(game);
        return games;
    }
};

inline QStringList SegmentColumns(const char* table) {
    for (const SegmentTable& t : SegmentTables())
        if (QLatin1String(t.name) == QLatin1String(table)) {
            QStringList columns;
            for (const char* c : t.columns)
                columns << QLatin1String(c);
            return columns;
        }
    return {};
}

// Every row of `select` (which names the segments' columns of `table`), each as one line;
// a time as the moment it names ("Z" and "+00:00" are one).
inline std::vector<std::string> LinesOf(const QSqlDatabase& db, const QString& select) {
    std::vector<std::string> lines;
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(select)) << select.toStdString();
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            const QString name = query.record().fieldName(i);
            QString value = query.value(i).toString();
            if (name == QStringLiteral("at") || name == QStringLiteral("started_at"))
                value = QDateTime::fromString(value, Qt::ISODate).toUTC().toString(Qt::ISODate);
            values << value;
        }
        lines.push_back(values.join(QLatin1Char('|')).toStdString());
    }
    return lines;
}

// Runs `read` on a copy of the SQLite file at `path`, with what its write-ahead log holds,
// so that nothing of the file itself is touched.
template <typename Read>
void OnCopyOf(const QString& path, Read read) {
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("copy"));
    ASSERT_TRUE(QFile::copy(path, copy)) << path.toStdString();
    if (QFile::exists(path + QStringLiteral("-wal"))) {
        ASSERT_TRUE(QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal")));
    }
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(copy);
        ASSERT_TRUE(db.open()) << path.toStdString();
        read(db);
    }
    QSqlDatabase::removeDatabase(name);
}

inline void SortLines(std::map<std::string, std::vector<std::string>>& tables) {
    for (auto& [table, lines] : tables)
        std::sort(lines.begin(), lines.end());
}

// The segments of `login` in `folder`, which this user may list.
inline PublishedLines FolderLines(const QString& folder, const QString& login) {
    PublishedLines found;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QSet<QString> replacedNames;
    std::map<QString, std::map<std::string, std::vector<std::string>>> bySegment;
    for (const QString& name : names) {
        const FolderName read = ReadFolderName(name);
        if (read.kind != FolderNameKind::Segment || read.login != login)
            continue;
        OnCopyOf(QDir(folder).filePath(name), [&](const QSqlDatabase& db) {
            for (const std::string& r : LinesOf(db, QStringLiteral("SELECT name FROM replaces")))
                replacedNames.insert(QString::fromStdString(r));
            for (const char* table : {"games", "mistakes", "pairs"})
                bySegment[name][table] =
                    LinesOf(db, QStringLiteral("SELECT %1 FROM %2")
                                    .arg(SegmentColumns(table).join(QStringLiteral(", ")),
                                         QLatin1String(table)));
        });
    }
    for (const auto& [name, tables] : bySegment) {
        if (replacedNames.contains(name)) {
            found.replaced << name;
            continue;
        }
        found.segments << name;
        for (const auto& [table, lines] : tables) {
            auto& all = found.tables[table];
            all.insert(all.end(), lines.begin(), lines.end());
        }
        for (const std::string& line : tables.at("games"))
            ++found.timesFound[line.substr(0, line.find('|'))];
    }
    for (const char* table : {"games", "mistakes", "pairs"})
        found.tables[table];
    SortLines(found.tables);
    return found;
}

// The ended games of the own record at `path`, with their mistakes and pairs.
inline std::map<std::string, std::vector<std::string>> RecordLines(const QString& path) {
    std::map<std::string, std::vector<std::string>> tables;
    OnCopyOf(path, [&](const QSqlDatabase& db) {
        const QString ended = QStringLiteral("SELECT game FROM games WHERE ending <> 'playing'");
        tables["games"] = LinesOf(db, QStringLiteral("SELECT %1 FROM games WHERE game IN (%2)")
                                          .arg(SegmentColumns("games").join(", "), ended));
        for (const char* table : {"mistakes", "pairs"})
            tables[table] = LinesOf(
                db, QStringLiteral("SELECT %1 FROM %2 WHERE game IN (%3)")
                        .arg(SegmentColumns(table).join(", "), QLatin1String(table), ended));
    });
    SortLines(tables);
    return tables;
}
