// What a save clears away beside the ranking: only the new file that a save of this
// player's, killed before it was put in place, left; never a file of anyone's that only
// looks like one, nor one that a live save is writing.
#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "ranking/save_outcome.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/ranking/shared_folder.h"

namespace {

// A left-over of a killed save has this name: the marker and six letters and digits.
constexpr char kLeftOverName[] = "moji.rnk.moji-saving-Qw7rT2";

enum class Kind { File, SecondName, Link, Folder, Locked };

struct LeftOverCase {
    const char* what;
    const char* name;
    uid_t owner;
    Kind kind;
    bool removed;
};

void PrintTo(const LeftOverCase& c, std::ostream* os) {
    *os << c.what;
}

const LeftOverCase kLeftOvers[] = {
    {"the saver's own left-over", kLeftOverName, kPlayerA.id, Kind::File, true},
    {"another player's moji.rnk.backup", "moji.rnk.backup", kPlayerB.id, Kind::File, false},
    {"another player's moji.rnk.240401", "moji.rnk.240401", kPlayerB.id, Kind::File, false},
    {"the saver's own moji.rnk.240401", "moji.rnk.240401", kPlayerA.id, Kind::File, false},
    {"another player's file named as a left-over", kLeftOverName, kPlayerB.id, Kind::File, false},
    {"the saver's own, a live save holding it", kLeftOverName, kPlayerA.id, Kind::Locked, false},
    {"the saver's own with a second name", kLeftOverName, kPlayerA.id, Kind::SecondName, false},
    {"a link named as a left-over", kLeftOverName, kPlayerA.id, Kind::Link, false},
    {"a folder named as a left-over", kLeftOverName, kPlayerA.id, Kind::Folder, false},
    {"one letter short", "moji.rnk.moji-saving-Qw7rT", kPlayerA.id, Kind::File, false},
    {"one letter more", "moji.rnk.moji-saving-Qw7rT2x", kPlayerA.id, Kind::File, false},
    {"a mark that is no letter", "moji.rnk.moji-saving-Qw7r-2", kPlayerA.id, Kind::File, false},
};

class LeftOverTest : public testing::TestWithParam<LeftOverCase> {};

TEST_P(LeftOverTest, OnlyTheSaversOwnLeftOverGoes) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two players";
    const LeftOverCase& c = GetParam();
    SharedFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    // Not sticky: any player may remove any file here, so only the game's care keeps them.
    folder.Folder(0775, 0, kPlayers);
    folder.File("moji.rnk", EmptyPlaces(), 0664, kPlayerA.id, kPlayers);
    const QString planted = folder.Path(c.name);
    switch (c.kind) {
        case Kind::File:
        case Kind::Locked:
            folder.File(c.name, Record("planted", 1).repeated(75), 0664, c.owner, c.owner);
            break;
        case Kind::SecondName:
            folder.File(c.name, Record("planted", 1).repeated(75), 0664, c.owner, c.owner);
            ASSERT_EQ(link(SharedFolder::Name(planted).constData(),
                           SharedFolder::Name(folder.Path("second-name")).constData()),
                      0);
            break;
        case Kind::Link:
            folder.File("notes", Record("private", 1).repeated(75), 0664, c.owner, c.owner);
            ASSERT_EQ(symlink("notes", SharedFolder::Name(planted).constData()), 0);
            ASSERT_EQ(lchown(SharedFolder::Name(planted).constData(), c.owner, c.owner), 0);
            break;
        case Kind::Folder:
            ASSERT_EQ(mkdir(SharedFolder::Name(planted).constData(), 0775), 0);
            folder.Own(planted, 0775, c.owner, c.owner);
            break;
    }
    std::unique_ptr<LockHolder> liveSave;
    if (c.kind == Kind::Locked) {
        liveSave = std::make_unique<LockHolder>(
            c.owner, QStringList{QStringLiteral("record-write"), planted});
        ASSERT_TRUE(liveSave->IsHeld()) << liveSave->Output();
    }
    auto others = OtherFiles(folder);
    if (c.removed)
        others.erase(c.name);

    const GameRun run = PlayAndSave(kPlayerA, folder);
    ASSERT_TRUE(run.ended) << run.output.toStdString();
    EXPECT_EQ(run.outcome, static_cast<int>(SaveOutcome::Saved)) << run.output.toStdString();
    EXPECT_EQ(OtherFiles(folder), others);
}

INSTANTIATE_TEST_SUITE_P(Planted, LeftOverTest, testing::ValuesIn(kLeftOvers));

}  // namespace
