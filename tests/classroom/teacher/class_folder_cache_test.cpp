// The class folders read by change: a refresh reads only new and changed files, keeps each
// file's figures, drops the files gone and the segments a present one replaces, counts a
// game found in two of a pupil's files once, and reads a year group's folders as classes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <atomic>

#include "classroom/teacher/class_folder_cache.h"
#include "tests/history/planted_files.h"
#include "tests/support/pupil_files.h"

namespace {

PupilRows Games(const QString& prefix, int n, int board = 0, int daysAgo = 1) {
    PupilRows rows;
    for (int i = 0; i < n; ++i) {
        const QString id = prefix + QString::number(i);
        rows.games.push_back(PupilGame(id, daysAgo, GameEnding::Cleared, 60 + i, board));
        rows.mistakes.push_back(PupilMistake(id, PickError::Sign, ExpressionKind::Like));
        for (const PairRow& p : PupilPairs(id, ExpressionKind::Like, 2))
            rows.pairs.push_back(p);
    }
    return rows;
}

PupilRows Both(PupilRows a, const PupilRows& b) {
    a.games.insert(a.games.end(), b.games.begin(), b.games.end());
    a.mistakes.insert(a.mistakes.end(), b.mistakes.begin(), b.mistakes.end());
    a.pairs.insert(a.pairs.end(), b.pairs.begin(), b.pairs.end());
    return a;
}

class ClassFolderCacheTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    RefreshAsk Ask(QStringList folders = {}) const {
        RefreshAsk ask;
        ask.folders = folders.isEmpty() ? QStringList{dir_.path()} : folders;
        ask.now = ClassNow();
        ask.owner = OwnedByTester;
        ask.ownerName = TesterName;
        return ask;
    }
    QString Dir() const { return dir_.path(); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    const PupilFigures* Pupil(const ClassReading& r, const QString& login) const {
        for (const PupilFigures& p : r.pupils)
            if (p.login == login)
                return &p;
        return nullptr;
    }

    QTemporaryDir dir_;
    ClassFolderCache cache_;
};

TEST_F(ClassFolderCacheTest, ARefreshReadsOnlyWhatIsNewOrChanged) {
    WritePupilSegment(Dir(), QStringLiteral("aoki"), Games(QStringLiteral("a"), 3));
    WritePupilSegment(Dir(), QStringLiteral("baba"), Games(QStringLiteral("b"), 2));
    WritePupilFile(Path(QStringLiteral("chiba.mojiclass")), Games(QStringLiteral("c"), 1));
    ClassReading r = cache_.Refresh(Ask());
    EXPECT_EQ(cache_.FilesReadSoFar(), 3);
    ASSERT_EQ(r.pupils.size(), 3u);
    EXPECT_EQ(r.filesToRead, 3);

    r = cache_.Refresh(Ask());
    EXPECT_EQ(cache_.FilesReadSoFar(), 3) << "nothing changed, nothing read";
    EXPECT_EQ(r.filesToRead, 0);
    EXPECT_EQ(r.pupils[0].games, 3);

    // A game ends: one new segment. A legacy file written in place is read again.
    WritePupilSegment(Dir(), QStringLiteral("aoki"), Games(QStringLiteral("a-new"), 1));
    WritePupilFile(Path(QStringLiteral("chiba.mojiclass")), Games(QStringLiteral("c-new"), 1));
    r = cache_.Refresh(Ask());
    EXPECT_EQ(cache_.FilesReadSoFar(), 5);
    EXPECT_EQ(Pupil(r, QStringLiteral("aoki"))->games, 4);
    EXPECT_EQ(Pupil(r, QStringLiteral("chiba"))->games, 2);

    // A file gone takes its games with it; a pupil with no file left is no longer shown.
    const QStringList babas = QDir(Dir()).entryList({QStringLiteral("baba.*")});
    ASSERT_EQ(babas.size(), 1);
    ASSERT_TRUE(QFile::remove(Path(babas[0])));
    r = cache_.Refresh(Ask());
    EXPECT_EQ(Pupil(r, QStringLiteral("baba")), nullptr);
    EXPECT_EQ(r.pupils.size(), 2u);
    EXPECT_EQ(cache_.FilesReadSoFar(), 5);
}

// A merged segment names those it was merged from: they count no more, even before the
// pupil's game removes them, and need not be read.
TEST_F(ClassFolderCacheTest, ASegmentMergedFromOthersTakesTheirPlace) {
    const QString first = WritePupilSegment(Dir(), QStringLiteral("aoki"), Games("a1-", 2));
    const QString second = WritePupilSegment(Dir(), QStringLiteral("aoki"), Games("a2-", 3));
    ClassReading r = cache_.Refresh(Ask());
    ASSERT_EQ(r.pupils.size(), 1u);
    EXPECT_EQ(r.pupils[0].games, 5);
    WritePupilSegment(Dir(), QStringLiteral("aoki"), Both(Games("a1-", 2), Games("a2-", 3)), 1,
                      {first, second});
    const int readBefore = cache_.FilesReadSoFar();
    r = cache_.Refresh(Ask());
    EXPECT_EQ(r.pupils[0].games, 5);
    EXPECT_EQ(r.pupils[0].mistakes, 5);
    EXPECT_EQ(r.pupils[0].pairs, 10);
    EXPECT_EQ(cache_.FilesReadSoFar(), readBefore + 1);
    EXPECT_TRUE(r.skipped.empty()) << "the merged ones are neither counted nor listed";

    // Read afresh, the merged segment comes first and the others are never read.
    ClassFolderCache fresh;
    r = fresh.Refresh(Ask());
    EXPECT_EQ(r.pupils[0].games, 5);
    EXPECT_EQ(fresh.FilesReadSoFar(), 1);
}

// Only the pupil's own names count: a segment of mallory's cannot take aoki's games away.
TEST_F(ClassFolderCacheTest, NoSegmentReplacesAnotherPupils) {
    const QString aokis = WritePupilSegment(Dir(), QStringLiteral("aoki"), Games("a", 2));
    WritePupilSegment(Dir(), QStringLiteral("mallory"), Games("m", 1), 1, {aokis});
    const ClassReading r = cache_.Refresh(Ask());
    ASSERT_NE(Pupil(r, QStringLiteral("aoki")), nullptr);
    EXPECT_EQ(Pupil(r, QStringLiteral("aoki"))->games, 2);
}

// A game in two of a pupil's files, the legacy file and a segment or two segments, counts
// once, with its mistakes and pairs; the segment's copy, which has ended, is the one counted.
TEST_F(ClassFolderCacheTest, AGameInTwoFilesOfAPupilCountsOnce) {
    PupilRows legacy = Games("g", 3, 4711);
    legacy.inPlay = {PupilGame(QStringLiteral("late"), 0, GameEnding::Closed, 0, 4711)};
    WritePupilFile(Path(QStringLiteral("aoki.mojiclass")), legacy);
    ClassReading r = cache_.Refresh(Ask());
    EXPECT_EQ(r.pupils[0].games, 3);
    EXPECT_EQ(r.race.games.size(), 3u) << "the game in play has no result yet";

    PupilRows ended = Games("g", 2, 4711);  // g0 and g1 again
    ended.games.push_back(PupilGame(QStringLiteral("late"), 0, GameEnding::Interrupted, 0, 4711));
    WritePupilSegment(Dir(), QStringLiteral("aoki"), ended);
    WritePupilSegment(Dir(), QStringLiteral("aoki"), Games("g", 1, 4711));  // g0 a third time
    r = cache_.Refresh(Ask());
    ASSERT_EQ(r.pupils.size(), 1u);
    const PupilFigures& aoki = r.pupils[0];
    EXPECT_EQ(aoki.games, 3);
    EXPECT_EQ(aoki.mistakes, 3);
    EXPECT_EQ(aoki.pairs, 6);
    EXPECT_EQ(r.missed[0].count, 3);
    ASSERT_EQ(r.race.games.size(), 4u);
    EXPECT_EQ(r.race.games.back().ending, GameEnding::Interrupted);

    // Read afresh in another order, the same.
    ClassFolderCache fresh;
    const ClassReading again = fresh.Refresh(Ask());
    EXPECT_EQ(again.pupils[0].games, 3);
    EXPECT_EQ(again.pupils[0].mistakes, 3);
    EXPECT_EQ(again.pupils[0].pairs, 6);
    EXPECT_EQ(again.race.games.size(), 4u);
}

// A year group: one folder per class, each pupil in the class of their folder, the race
// over the classes chosen, and each class's figures of its own.
TEST_F(ClassFolderCacheTest, AYearGroupReadsEachFolderAsAClass) {
    QTemporaryDir parent;
    const QString a = parent.filePath(QStringLiteral("7a"));
    const QString b = parent.filePath(QStringLiteral("7b"));
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    WritePupilSegment(a, QStringLiteral("aoki"), Games("a", 2, 4711));
    WritePupilSegment(b, QStringLiteral("baba"), Games("b", 1, 4711));
    WritePupilSegment(b, QStringLiteral("aoki"), Games("x", 1, 12));  // another aoki, of 7b
    const ClassReading all = cache_.Refresh(Ask({a, b}));
    ASSERT_EQ(all.folders.size(), 2u);
    EXPECT_EQ(all.folders[0].name, QStringLiteral("7a"));
    EXPECT_EQ(all.folders[1].name, QStringLiteral("7b"));
    ASSERT_EQ(all.pupils.size(), 3u);
    EXPECT_EQ(all.pupils[0].folder, 0);
    EXPECT_EQ(all.pupils[2].folder, 1);
    EXPECT_EQ(all.race.board, 4711);
    EXPECT_EQ(all.race.games.size(), 3u);
    EXPECT_EQ(all.missed[0].count, 4);

    const ClassReading b7 = OneClass(all, 1, 0);
    ASSERT_EQ(b7.pupils.size(), 2u);
    EXPECT_EQ(b7.chosenFolder, 1);
    EXPECT_EQ(b7.presetBoard, 12) << "7b's preset board, not the year group's";
    EXPECT_EQ(b7.race.games.size(), 1u);
    EXPECT_EQ(OneClass(all, 1, 4711).race.games.size(), 1u);
    EXPECT_EQ(b7.missed[0].count, 2);
    EXPECT_EQ(ClassNames({a, b + QStringLiteral("/")}), (QStringList{"7a", "7b"}));
    EXPECT_EQ(ClassNames({a, parent.filePath(QStringLiteral("x/7a"))})[0], a);
}

// A folder out of reach for a moment keeps what was read of it.
TEST_F(ClassFolderCacheTest, AFolderOutOfReachKeepsItsPupils) {
    QTemporaryDir parent;
    const QString a = parent.filePath(QStringLiteral("7a"));
    ASSERT_TRUE(QDir().mkpath(a));
    WritePupilSegment(a, QStringLiteral("aoki"), Games("a", 2));
    ASSERT_EQ(cache_.Refresh(Ask({a})).pupils.size(), 1u);
    const QString away = parent.filePath(QStringLiteral("away"));
    ASSERT_TRUE(QDir().rename(a, away));
    const ClassReading r = cache_.Refresh(Ask({a}));
    EXPECT_FALSE(r.folderListed);
    EXPECT_EQ(r.pupils.size(), 1u);
}

// The first figures arrive while the rest is read; a reading called off says it is not
// complete, keeps what it read, and the next reading reads the rest.
TEST_F(ClassFolderCacheTest, TellsFiguresAsTheyArriveAndCanBeCalledOff) {
    for (int p = 0; p < 6; ++p)
        WritePupilSegment(Dir(), QStringLiteral("p%1").arg(p), Games("g", 2));
    std::atomic<bool> cancel{false};
    RefreshAsk ask = Ask();
    ask.budget.cancel = &cancel;
    ask.partialEvery = std::chrono::milliseconds(0);
    std::vector<int> told;
    ask.partial = [&](const ClassReading& r) {
        told.push_back(static_cast<int>(r.pupils.size()));
        EXPECT_FALSE(r.complete);
        if (r.pupils.size() == 2)
            cancel = true;
    };
    ClassReading r = cache_.Refresh(ask);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.pupils.size(), 2u);
    cancel = false;
    ask.partial = nullptr;
    r = cache_.Refresh(ask);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.pupils.size(), 6u);
    EXPECT_EQ(cache_.FilesReadSoFar(), 6);
}

// A file that failed for a moment is read again; one whose fault stays is not read again
// while it stays the same.
TEST_F(ClassFolderCacheTest, AFileLeftOutIsReadAgainOnlyWhenItMayHaveChanged) {
    WriteFileBytes(Path(QStringLiteral("aoki.mojiclass")), QByteArray());
    WriteFileBytes(Path(QStringLiteral("baba.mojiclass")), QByteArray("not a record"));
    ClassReading r = cache_.Refresh(Ask());
    ASSERT_EQ(r.skipped.size(), 2u);
    EXPECT_EQ(r.skipped[0].fault, PupilFileFault::Busy);
    EXPECT_EQ(r.skipped[1].fault, PupilFileFault::NotSqlite);
    EXPECT_EQ(cache_.FilesReadSoFar(), 2);
    r = cache_.Refresh(Ask());
    EXPECT_EQ(cache_.FilesReadSoFar(), 3) << "only the file being written";
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("aoki.mojiclass"))));
    WritePupilFile(Path(QStringLiteral("aoki.mojiclass")), Games("a", 2));
    r = cache_.Refresh(Ask());
    EXPECT_EQ(r.skipped.size(), 1u);
    ASSERT_EQ(r.pupils.size(), 1u);
    EXPECT_EQ(r.pupils[0].games, 2);
}

}  // namespace
