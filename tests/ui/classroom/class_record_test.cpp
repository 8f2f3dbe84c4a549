// The class folder through the real window: a game played with one set reaches the pupil's
// file in it; a folder out of reach is one line in 学習の記録 that goes once the folder is
// back; a file at the pupil's name that is someone else's is told once, and play goes on.
#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <unistd.h>

#include "classroom/pupil/class_copier.h"
#include "classroom/pupil/class_file.h"
#include "classroom/pupil/class_reach.h"
#include "core/platform/login_name.h"
#include "play/session/game_recorder.h"
#include "tests/classroom/class_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/record/record_fixture.h"
#include "ui/record/statistics_window.h"

using ::testing::SizeIs;

namespace {

class ClassRecordTest : public RecordTest {
  public:
    void SetUp() override {
        RecordTest::SetUp();
        mainWindow->SetStatisticsPluginFolder(
            QFileInfo(QStringLiteral(MOJI_STATISTICS_PLUGIN)).path());
    }
    QString ClassDir() const { return scratch.filePath("class"); }
    QString ClassPath() const {
        return ClassFilePath(ClassDir(), QString::fromLocal8Bit(LoginName().c_str()));
    }
    void WaitForTheCopy() {
        Settle();  // the copy is asked for once the rows are in the own record
        ClassCopier* copy = mainWindow->Recorder().ClassCopy();
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(copy->WaitUntilIdle(10000));
        QCoreApplication::processEvents();
    }
    // A game with a mistake, given up for the next deal.
    void PlayAGame() {
        DealAndLay(7, {{1, -1, 2}, {-2}});
        PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
        PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
        QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    }
    QLabel* ClassNote() {
        Choose("startMenu", QStringLiteral("learningRecord"));
        auto* window = qobject_cast<StatisticsWindow*>(mainWindow->Statistics());
        return window != nullptr ? window->findChild<QLabel*>(QStringLiteral("classNote"))
                                 : nullptr;
    }
};

TEST_F(ClassRecordTest, AGamePlayedOnTheWindowReachesThePupilsFileInTheClassFolder) {
    ASSERT_TRUE(QDir().mkpath(ClassDir()));
    mainWindow->SetClassFolder(ClassDir());
    PlayAGame();
    WaitForTheCopy();
    const auto copied = FileLines(ClassPath());
    EXPECT_THAT(copied.at("mistakes"), SizeIs(1));
    EXPECT_THAT(copied.at("pairs"), SizeIs(1));
    EXPECT_EQ(copied.at("games"), FileLines(HistoryPath()).at("games"));
    QLabel* note = ClassNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden());
}

TEST_F(ClassRecordTest, AFolderOutOfReachIsOneLineInTheStatisticsUntilItIsBack) {
    mainWindow->SetClassFolder(ClassDir());
    PlayAGame();
    WaitForTheCopy();
    QLabel* note = ClassNote();
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), ClassReachText(ClassReach::Unreachable));
    EXPECT_FALSE(QFileInfo::exists(ClassDir()));

    ASSERT_TRUE(QDir().mkpath(ClassDir()));
    PlayAGame();
    WaitForTheCopy();
    EXPECT_TRUE(note->isHidden()) << "the open window follows";
    const auto copied = FileLines(ClassPath());
    EXPECT_EQ(copied.at("games"), FileLines(HistoryPath()).at("games"));
    EXPECT_THAT(copied.at("games"), SizeIs(3)) << "both games once each, and the board in play";
    EXPECT_THAT(copied.at("mistakes"), SizeIs(2));
}

TEST_F(ClassRecordTest, AnotherUsersFileAtThePupilsNameIsToldOnceAndPlayGoesOn) {
    if (!CanPlant(Planted::OtherUsersFile))
        GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_TRUE(QDir().mkpath(ClassDir()));
    Plant(Planted::OtherUsersFile, ClassPath(), {});
    const std::string planted = DescribeEntry(ClassPath());
    ModalAnswerer answerer;
    mainWindow->SetClassFolder(ClassDir());
    WaitForTheCopy();
    PlayAGame();
    WaitForTheCopy();
    ASSERT_THAT(answerer.seen, SizeIs(1));
    EXPECT_EQ(answerer.seen[0].text, ClassReachText(ClassReach::OthersFile));
    EXPECT_EQ(DescribeEntry(ClassPath()), planted);
    EXPECT_THAT(Games(), SizeIs(2)) << "the own record keeps the game and the new deal";
}

}  // namespace
