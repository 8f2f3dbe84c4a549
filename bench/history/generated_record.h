// The generated learning record the history benchmarks measure on: games of every level and
// form, three mistakes each and all their pairs, made where --record-folder says and of as
// many games as --record-games says, once for the run.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// The generated record's games: 10,000 unless --record-games says otherwise.
int& RecordGames();

// Where the records are made: --record-folder, else the temporary folder.
QString& RecordFolder();

// Games of every level and form, about two thirds cleared, mistakes on a few dozen
// expressions, as a pupil's year of practice might leave them.
void MakeRecord(const QString& path);

struct Record {
    QTemporaryDir dir{RecordFolder().isEmpty()
                          ? QDir::tempPath() + QStringLiteral("/moji-bench-XXXXXX")
                          : RecordFolder() + QStringLiteral("/moji-bench-XXXXXX")};
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
    Record() { MakeRecord(path); }
};

// Made once for the run. The writing benchmarks get a record of their own, so that the
// reading ones see exactly the generated games.
Record& ReadRecord();
Record& WriteRecord();

// The writing benchmarks' record published into it once for the run.
QTemporaryDir& ClassFolder();
