// A game killed before any one of the file calls of its save, on either way of writing:
// the file holds the old bytes or the new ones, never a mix, and the next game saves at
// once and leaves nothing of the killed one's behind.
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ranking/ranking_file.h"
#include "tests/ranking/killing_file_calls.h"
#include "tests/ranking/ranking_fixtures.h"

namespace {

// Each round starts from kOld, has a forked child play and save until SIGKILL strikes before call
// n, and lets the parent examine what is left. A first run in the test's own process, with nothing
// killed, proves that the save gives kNew and lists the calls that n then walks through. Both
// files hold 75 records of 12 bytes and then kTail, which a save has to carry over.
const QByteArray kTail("kept after the records", 22);
const QByteArray kOld = Record("old", 50) + EmptyPlaces(74) + kTail;
const QByteArray kNew = Record("new", 40) + Record("old", 50) + EmptyPlaces(73) + kTail;

struct KilledSaveCase {
    const char* what;
    bool secondName;  // a hard link, which a replacement would break: written over instead
};

void PrintTo(const KilledSaveCase& c, std::ostream* os) {
    *os << c.what;
}

class KilledSaveTest : public testing::TestWithParam<KilledSaveCase> {
  protected:
    // Removing everything first matters between rounds: link() fails if "second-name" still exists
    // from the round before.
    void Prepare() {
        for (const QString& name : Folder().entryList(QDir::Files | QDir::Hidden | QDir::System))
            Folder().remove(name);
        WriteBytes(scratch_.Path(), kOld);
        if (GetParam().secondName) {
            ASSERT_EQ(link(QFile::encodeName(scratch_.Path()).constData(),
                           QFile::encodeName(scratch_.Path("second-name")).constData()),
                      0);
        }
    }
    QDir Folder() const { return QDir(scratch_.Dir()); }
    // Hidden files are listed too, so that a left-over cannot escape the comparison. Sorting by
    // name gives the order ExpectedFiles writes down.
    QStringList Files() const {
        return Folder().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QStringList ExpectedFiles() const {
        return GetParam().secondName ? QStringList{"moji.rnk", "second-name"}
                                     : QStringList{"moji.rnk"};
    }

    // The killed game: load, place 40 seconds at the top of category 0, save.
    static SaveOutcome PlaceNew(const QString& path, FileCalls& calls) {
        RankingFile file(path, &calls);
        RankingTable table;
        file.LoadRanking(table);
        // The change is made to the table SaveRanking passes in, not to the one loaded above.
        return file.SaveRanking(
            [](RankingTable& now) { now.PlaceResult(0, 40, QStringLiteral("new")); });
    }

    ScratchDir scratch_;
};

TEST_P(KilledSaveTest, LeavesTheOldOrTheNewFileAndBlocksNoOne) {
    Prepare();
    KillingFileCalls counting;
    ASSERT_EQ(PlaceNew(scratch_.Path(), counting), SaveOutcome::Saved);
    ASSERT_EQ(Hex(ReadBytes(scratch_.Path())), Hex(kNew));
    const std::vector<std::string> calls = counting.calls;

    // Every round repeats the counted run from the same files, so call n should be the same call.
    // A child that gets by without it ends normally and fails the WIFSIGNALED check.
    for (int n = 1; n <= static_cast<int>(calls.size()); ++n) {
        SCOPED_TRACE("killed before call " + std::to_string(n) + ", " + calls[n - 1]);
        Prepare();
        const pid_t game = fork();
        ASSERT_NE(game, -1);
        if (game == 0) {
            KillingFileCalls killing;
            killing.killBeforeCall = n;
            PlaceNew(scratch_.Path(), killing);
            // _exit leaves without running destructors or the test runner's own ending in the
            // child.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const QByteArray left = ReadBytes(scratch_.Path());
        EXPECT_TRUE(left == kOld || left == kNew) << Hex(left);

        RankingFile next(scratch_.Path());
        RankingTable table;
        next.LoadRanking(table);
        EXPECT_EQ(next.SaveRanking([](RankingTable& now) {
            now.rankTimes[74] = 9;
            now.rankNames[74] = QStringLiteral("z");
        }),
                  SaveOutcome::Saved);
        QByteArray expected = left;
        // Entry 74 is bytes 888 to 899, the last record before the tail. The killed game changes
        // only category 0, so this expectation fits whether it left kOld or kNew.
        expected.replace(74 * 12, 12, Record("z", 9));
        EXPECT_EQ(Hex(ReadBytes(scratch_.Path())), Hex(expected));
        EXPECT_EQ(Files(), ExpectedFiles());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, KilledSaveTest,
                         testing::Values(KilledSaveCase{"replaced whole", false},
                                         KilledSaveCase{
                                             "written over, the file having a second name", true}));

}  // namespace
