// A class of 29 beside files made to hold the teacher's reading up: a recursive view, a view
// of texts of 200 MB, two million real rows in the record's layout of today and of its first
// step. The 29 are shown within 10 seconds, the reading keeps under 300 MB, and a window
// closing in the middle of it is gone within a second. A program of its own, so that its
// peak memory is the reading's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <map>

#include "history/record/history_schema.h"
#include "play/classroom/class_folder_watch.h"
#include "tests/support/pupil_files.h"

namespace {

constexpr int kGoodPupils = 29;
constexpr int kManyRows = 2000000;

PupilRows GoodGames(const QString& login) {
    PupilRows rows;
    for (int g = 0; g < 40; ++g) {
        const QString id = login + QString::number(g);
        rows.games.push_back(PupilGame(id, g % 9, GameEnding::Cleared, 60 + g, 4000 + g % 3));
        rows.mistakes.push_back(PupilMistake(id, PickError::Sign, ExpressionKind::Like));
        for (const PairRow& p : PupilPairs(id, ExpressionKind::Like, 30))
            rows.pairs.push_back(p);
    }
    return rows;
}

QString ManyRows(int n) {
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
               " WHERE i < %1) ")
        .arg(n);
}

// The files that once held the reading for good, each a legacy file of a login of its own.
void PlantTheHeavyFiles(const QDir& dir) {
    const QString recursive = dir.filePath(QStringLiteral("loop.mojiclass"));
    WritePupilFile(recursive, {});
    ASSERT_TRUE(RunOnFile(recursive, QStringLiteral("DROP TABLE games")));
    ASSERT_TRUE(RunOnFile(recursive,
                          QStringLiteral("CREATE VIEW games AS WITH RECURSIVE n(i) AS (SELECT 1 "
                                         "UNION ALL SELECT i + 1 FROM n) SELECT i AS id FROM n")));

    const QString huge = dir.filePath(QStringLiteral("huge.mojiclass"));
    WritePupilFile(huge, {});
    ASSERT_TRUE(RunOnFile(huge, QStringLiteral("DROP TABLE mistakes")));
    ASSERT_TRUE(RunOnFile(
        huge, QStringLiteral("CREATE VIEW mistakes AS ") + ManyRows(1000) +
                  QStringLiteral("SELECT 'g' AS game, 1 AS move, printf('%.*c', 200000000, 'x')"
                                 " AS first_text, '' AS first_answer, '' AS second_text, '' AS "
                                 "second_answer, 'tags' AS reason, 'other' AS error, '' AS kind,"
                                 " '' AS at FROM n")));

    const QString rows = dir.filePath(QStringLiteral("rows.mojiclass"));
    WritePupilFile(rows, {});
    ASSERT_TRUE(RunOnFile(rows, QStringLiteral("INSERT INTO mistakes (game, move, first_text, "
                                               "first_answer, second_text, second_answer, reason,"
                                               " error, kind, at) ") +
                                    ManyRows(kManyRows) +
                                    QStringLiteral("SELECT 'g' || i, 1, '3x+2x', '5x', '7', '', "
                                                   "'tags', 'sign', 'like', "
                                                   "'2026-12-24T12:00:00' FROM n")));

    // The record's first layout is small enough to be read, and read whole.
    const QString first = dir.filePath(QStringLiteral("first.mojiclass"));
    QStringList statements;
    for (const char* const* s = kFirstSchema; *s != nullptr; ++s)
        statements << QString::fromLatin1(*s);
    statements << QStringLiteral("PRAGMA user_version = 1")
               << QStringLiteral(
                      "INSERT INTO mistakes (game, move, first_text, second_text,"
                      " reason) ") +
                      ManyRows(kManyRows) + QStringLiteral("SELECT 'g', 1, '', '', 'tags' FROM n");
    for (const QString& s : statements)
        ASSERT_TRUE(RunOnFile(first, s)) << s.toStdString();
}

std::int64_t PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

class ClassBudgetTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (int p = 0; p < kGoodPupils; ++p) {
            const QString login = QStringLiteral("pupil%1").arg(p, 2, 10, QLatin1Char('0'));
            WritePupilSegment(dir_.path(), login, GoodGames(login));
        }
        PlantTheHeavyFiles(QDir(dir_.path()));
    }
    std::unique_ptr<ClassFolderWatch> Watch() {
        auto watch = std::make_unique<ClassFolderWatch>(QStringList{dir_.path()});
        watch->SetClock(ClassNow);
        watch->SetOwnerCheck(OwnedByTester);
        return watch;
    }

    QTemporaryDir dir_;
};

TEST_F(ClassBudgetTest, TheGoodAreShownFastTheHeavyListedAndClosingIsAtOnce) {
    // The first window: the 29 shown, and closed while the heavy files are read.
    {
        auto watch = Watch();
        QSignalSpy read(watch.get(), &ClassFolderWatch::FolderRead);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(watch->ReadFolder(0));
        int shown = 0;
        while (shown < kGoodPupils && clock.elapsed() < 10000 && read.wait(10000)) {
            shown = 0;
            for (const PupilFigures& p : read.last()[0].value<ClassReading>().pupils)
                shown += p.login.startsWith(QStringLiteral("pupil")) ? 1 : 0;
        }
        EXPECT_EQ(shown, kGoodPupils);
        EXPECT_LT(clock.elapsed(), 10000);
        std::printf("the %d good pupils shown after %lld ms\n", kGoodPupils,
                    static_cast<long long>(clock.elapsed()));
        QElapsedTimer closing;
        closing.start();
        watch.reset();
        EXPECT_LT(closing.elapsed(), 1000);
        std::printf("the watch went in %lld ms\n", static_cast<long long>(closing.elapsed()));
    }
    // The second reads to the end: every heavy file listed, none counted.
    auto watch = Watch();
    QSignalSpy read(watch.get(), &ClassFolderWatch::FolderRead);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(watch->ReadFolder(0));
    while (watch->Reading() && read.wait(30000)) {
    }
    ASSERT_FALSE(read.isEmpty());
    const ClassReading reading = read.last()[0].value<ClassReading>();
    std::printf("a whole reading in %lld ms\n", static_cast<long long>(clock.elapsed()));
    EXPECT_TRUE(reading.complete);
    // The first layout's two million rows are a pupil's like any, read within the budget on
    // a machine fast enough, and listed as too slow to read on one that is not.
    std::map<QString, PupilFileFault> listed;
    for (const SkippedFile& s : reading.skipped)
        listed[s.file] = s.fault;
    const bool firstRead = listed.count(QStringLiteral("first.mojiclass")) == 0;
    EXPECT_EQ(reading.pupils.size(), kGoodPupils + (firstRead ? 1u : 0u));
    if (!firstRead) {
        EXPECT_EQ(listed[QStringLiteral("first.mojiclass")], PupilFileFault::TooSlow);
    }
    EXPECT_EQ(listed.size(), firstRead ? 3u : 4u);
    EXPECT_EQ(listed[QStringLiteral("huge.mojiclass")], PupilFileFault::Layout);
    EXPECT_EQ(listed[QStringLiteral("loop.mojiclass")], PupilFileFault::Layout);
    const PupilFileFault rows = listed[QStringLiteral("rows.mojiclass")];
    EXPECT_TRUE(rows == PupilFileFault::TooLarge || rows == PupilFileFault::TooSlow);
    const std::int64_t peak = PeakMegabytes();
    std::printf("peak memory %lld MB\n", static_cast<long long>(peak));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(peak, 300);
#endif  // AddressSanitizer's own memory is no reading's
}

}  // namespace
