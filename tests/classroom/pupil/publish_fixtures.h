// A pupil's own record and a class folder in a scratch folder, games played into the record
// as the recorder writes them, and publishes of it into the folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "classroom/pupil/class_publish.h"
#include "classroom/segments/segment_format.h"
#include "history/record/history_database.h"
#include "tests/classroom/class_fixtures.h"
#include "tests/classroom/segment_lines.h"
#include "tests/history/history_fixtures.h"

inline const QString kPupil = QStringLiteral("aoki");

class PublishScratch {
  public:
    PublishScratch() : own_(std::make_unique<HistoryDatabase>(RecordPath())) {
        EXPECT_TRUE(QDir().mkpath(Folder()));
    }

    QString RecordPath() const { return dir_.filePath(QStringLiteral("home/history.sqlite")); }
    QString Folder() const { return dir_.filePath(QStringLiteral("class")); }
    QString InFolder(const QString& name) const { return QDir(Folder()).filePath(name); }
    HistoryDatabase& Own() { return *own_; }

    // Game `n` ended, with a mistake per `mistakes` and a pair per `pairs`.
    void Ended(int n, int mistakes = 1, int pairs = 2) { Play(Own(), Game(n), mistakes, pairs); }
    void InPlay(int n) { Play(Own(), Game(n), 1, 1, false); }

    PublishOutcome Publish(FileCalls& calls, const QStringList& inPlay = {}) const {
        PublishJob job;
        job.recordPath = RecordPath();
        job.folder = Folder();
        job.login = kPupil;
        job.inPlay = inPlay;
        return PublishToClass(job, calls);
    }
    PublishOutcome Publish(const QStringList& inPlay = {}) const {
        SystemFileCalls calls;
        return Publish(calls, inPlay);
    }

    // Every name in the folder, sorted.
    QStringList Names() const {
        return QDir(Folder()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    PublishedLines Published() const { return FolderLines(Folder(), kPupil); }
    std::map<std::string, std::vector<std::string>> Recorded() const {
        return RecordLines(RecordPath());
    }

  private:
    QTemporaryDir dir_;
    std::unique_ptr<HistoryDatabase> own_;
};

// Whether each name is one of the pupil's segments.
inline bool AllSegments(const QStringList& names) {
    for (const QString& name : names)
        if (ReadFolderName(name).kind != FolderNameKind::Segment)
            return false;
    return true;
}
