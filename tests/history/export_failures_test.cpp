// An export that cannot be done: an unwritable folder, a file that fails halfway, a record that
// cannot be read; and what lies at any of the three names beforehand, planted or the player's
// own, never followed, opened or half replaced.
#include "history/history_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_user.h"

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

TEST(HistoryExport, AnUnwritableFolderFailsTheExport) {
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    const QString games = scratch.Path(QStringLiteral("no/such/folder/x.csv"));
    const ExportOutcome outcome = ExportRecord(db, ExportPathsFor(games));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.failedPath, games);
    EXPECT_FALSE(outcome.gamesWritten);
}

// Entries of a folder but the ones a test put there itself: no temporary file is left.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// One file made the largest: under a limit between its size and the others' the files
// before it are written in full and it is not. No name changes.
TEST(HistoryExport, AnExportThatFailsHalfwayLeavesEveryNameAsItWas) {
    const struct {
        const char* larger;
        int failing;  // which of the three files
    } cases[] = {{"the mistakes' file", 1}, {"the pairs' file", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.larger);
        ScratchRecord scratch;
        HistoryDatabase db(scratch.Path());
        ASSERT_TRUE(db.WriteGame(Game(1)));
        for (int i = 0; i < 200; ++i) {
            if (c.failing == 1)
                ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "3x+2x", "5x", "6x", "")));
            else
                ASSERT_TRUE(db.WritePair(
                    {"game-1", i, "3x+2x", "5x", ExpressionKind::Like, 1.5, QDateTime()}));
        }
        QDir().mkpath(scratch.Path(QStringLiteral("out")));
        const QStringList paths = ExportPathsFor(scratch.Path(QStringLiteral("out/record.csv")));
        for (const QString& path : paths)
            WriteFileBytes(path, "last week's " + QFileInfo(path).fileName().toUtf8());
        ExportOutcome outcome;
        {
            FileSizeLimit limit(2000);
            outcome = ExportRecord(db, paths);
        }
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.failedPath, paths[c.failing]);
        EXPECT_FALSE(outcome.reason.isEmpty());
        EXPECT_FALSE(outcome.gamesWritten);
        EXPECT_THAT(outcome.inPlace, IsEmpty());
        for (const QString& path : paths)
            EXPECT_EQ(ReadCsv(path),
                      (std::vector<QStringList>{{"last week's " + QFileInfo(path).fileName()}}));
        EXPECT_EQ(Entries(scratch.Path(QStringLiteral("out"))),
                  (QStringList{"record-mistakes.csv", "record-pairs.csv", "record.csv"}));
    }
}

TEST(HistoryExport, ARecordThatCannotBeReadIsNotWrittenOutEmpty) {
    ScratchRecord scratch;
    ASSERT_TRUE(QDir().mkpath(scratch.Path()));  // a folder in the record's place
    HistoryDatabase db(scratch.Path());
    const QStringList paths = ExportPathsFor(scratch.Path(QStringLiteral("record.csv")));
    const ExportOutcome outcome = ExportRecord(db, paths);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.readProblem.fault, RecordFault::NotAFile);
    for (const QString& path : paths)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

// What a player may find at any of the names in a folder open to all: a link, a pipe, a folder
// or a file, another user's or the player's own.
struct PlantedExportCase {
    const char* what;
    std::function<void(const QString& name, const QString& victim)> plant;  // as root
    bool replaced;  // the export replaces it; else it refuses, changing nothing
};

void GiveToPlayer(const QString& path) {
    const auto [user, group] = NobodyIds();
    ASSERT_EQ(lchown(QFile::encodeName(path).constData(), user, group), 0);
}

const PlantedExportCase kPlantedExports[] = {
    {"another user's link to a file anyone may write",
     [](const QString& name, const QString& victim) {
         Plant(Planted::Link, name, victim);
         chmod(QFile::encodeName(victim).constData(), 0666);
     },
     false},
    {"the player's own link to another user's file anyone may write",
     [](const QString& name, const QString& victim) {
         Plant(Planted::Link, name, victim);
         chmod(QFile::encodeName(victim).constData(), 0666);
         GiveToPlayer(name);
     },
     true},
    {"another user's pipe",
     [](const QString& name, const QString&) { Plant(Planted::Pipe, name, {}); }, false},
    {"the player's own pipe",
     [](const QString& name, const QString&) {
         Plant(Planted::Pipe, name, {});
         GiveToPlayer(name);
     },
     true},
    {"another user's folder",
     [](const QString& name, const QString&) { Plant(Planted::Folder, name, {}); }, false},
    {"the player's own folder",
     [](const QString& name, const QString&) {
         Plant(Planted::Folder, name, {});
         GiveToPlayer(name);
     },
     false},
    {"another user's file anyone may write",
     [](const QString& name, const QString&) { Plant(Planted::OtherUsersFile, name, {}); }, false},
};

// The three files an export writes, by the name of each in a failure.
const char* const kExportedFiles[] = {"games", "mistakes", "pairs"};

QString CaseDir(const QString& base, std::size_t i, std::size_t at) {
    return QStringLiteral("%1/%2-%3").arg(base).arg(i).arg(QLatin1String(kExportedFiles[at]));
}

// The player exports as the user nobody into a sticky folder open to all, where root
// planted each thing at one of the three names beforehand.
TEST(HistoryExport, WhatLiesAtAnyNameIsNeverFollowedNorHalfReplaced) {
    const PreparedFolder prepared = FolderPreparedByRoot([](const QString& base) {
        for (std::size_t i = 0; i < std::size(kPlantedExports); ++i) {
            for (std::size_t at = 0; at < std::size(kExportedFiles); ++at) {
                const QString dir = CaseDir(base, i, at);
                ASSERT_EQ(mkdir(QFile::encodeName(dir).constData(), 01777), 0);
                ASSERT_EQ(chmod(QFile::encodeName(dir).constData(), 01777), 0);
                kPlantedExports[i].plant(ExportPathsFor(dir + QStringLiteral("/record.csv"))[at],
                                         dir + QStringLiteral("/victim"));
                if (testing::Test::HasFatalFailure())
                    return;
            }
        }
    });
    if (prepared.done)
        return;
    if (prepared.path.isEmpty())
        GTEST_SKIP() << "only root can plant other users' files";
    const QString& base = prepared.path;
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    ASSERT_TRUE(db.WriteGame(Game(1)));
    ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "3x+2x", "5x", "6x", "")));
    ASSERT_TRUE(db.WritePair({"game-1", 1, "3x+2x", "5x", ExpressionKind::Like, 2, QDateTime()}));
    for (std::size_t i = 0; i < std::size(kPlantedExports); ++i) {
        for (std::size_t at = 0; at < std::size(kExportedFiles); ++at) {
            const PlantedExportCase& c = kPlantedExports[i];
            SCOPED_TRACE(std::string(c.what) + " at the " + kExportedFiles[at] + "' name");
            const QString dir = CaseDir(base, i, at);
            const QStringList paths = ExportPathsFor(dir + QStringLiteral("/record.csv"));
            const QString planted = paths[static_cast<qsizetype>(at)];
            const QString victim = dir + QStringLiteral("/victim");
            const std::string plantedBefore = DescribeEntry(planted);
            const std::string victimBefore = DescribeEntry(victim);
            const QStringList entriesBefore = Entries(dir);

            const ExportOutcome outcome = ExportRecord(db, paths);
            EXPECT_EQ(DescribeEntry(victim), victimBefore) << "never followed";
            if (c.replaced) {
                EXPECT_TRUE(outcome) << outcome.reason.toStdString();
                for (const QString& path : paths)
                    EXPECT_THAT(ReadCsv(path), SizeIs(2)) << path.toStdString();
                continue;
            }
            EXPECT_FALSE(outcome);
            EXPECT_EQ(outcome.failedPath, planted);
            EXPECT_FALSE(outcome.reason.isEmpty());
            EXPECT_EQ(DescribeEntry(planted), plantedBefore);
            for (const QString& path : paths) {
                if (path != planted) {
                    EXPECT_EQ(DescribeEntry(path), "nothing") << "no file is written";
                }
            }
            EXPECT_EQ(Entries(dir), entriesBefore);
        }
    }
}

}  // namespace
