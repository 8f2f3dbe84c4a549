// The class folder through the real window: a game played with one set reaches it; a folder
// out of reach is one line in 学習の記録 that goes once the folder is back; a file someone
// else put at the pupil's name is told once, and the games still go in.
#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <unistd.h>

#include "classroom/pupil/class_publisher.h"
#include "classroom/pupil/class_reach.h"
#include "classroom/segments/segment_format.h"
#include "core/platform/login_name.h"
#include "play/session/game_recorder.h"
#include "tests/classroom/class_fixtures.h"
#include "tests/classroom/segment_lines.h"
#include "tests/history/planted_files.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/record/record_fixture.h"
#include "ui/record/statistics_window.h"

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// Plays games on the real main window and compares what reaches the class folder with the pupil's
// own history file. SetUp leaves the class folder unmade, so each test decides whether it exists
// before SetClassFolder is called. Publishing has to be waited for with WaitForThePublish after
// each game, before the folder or the note is checked.
class ClassRecordTest : public RecordTest {
  public:
    void SetUp() override {
        RecordTest::SetUp();
        // Comes after the base SetUp, which provides the main window. The plugin path names a
        // file, so its folder is passed on.
        mainWindow->SetStatisticsPluginFolder(
            QFileInfo(QStringLiteral(MOJI_STATISTICS_PLUGIN)).path());
    }
    QString ClassDir() const { return scratch.filePath("class"); }
    QString Login() const { return QString::fromLocal8Bit(LoginName().c_str()); }
    QString OlderPath() const { return QDir(ClassDir()).filePath(LegacyFileName(Login())); }
    PublishedLines Published() const { return FolderLines(ClassDir(), Login()); }
    void WaitForThePublish() {
        ASSERT_TRUE(mainWindow->Recorder().WaitUntilPublished(std::chrono::seconds(10)));
        // Lets the window handle events that the publishing left queued, so that the note and any
        // message are up to date.
        QCoreApplication::processEvents();
    }
    // A game with a mistake, given up for the next deal.
    void PlayAGame() {
        // The two presses leave one row in `mistakes` and one in `pairs`; the click on startButton
        // then ends the game by dealing the next.
        DealAndLay(7, {{1, -1, 2}, {-2}});
        PressPair(BlockIndex(0, 0), BlockIndex(0, 2));
        PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
        QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    }
    // Opens 学習の記録 through the menu. Null means that the statistics window or its label is not
    // there, so callers check before use.
    QLabel* ClassNote() {
        Choose("startMenu", QStringLiteral("learningRecord"));
        auto* window = qobject_cast<StatisticsWindow*>(mainWindow->Statistics());
        return window != nullptr ? window->findChild<QLabel*>(QStringLiteral("classNote"))
                                 : nullptr;
    }
};

TEST_F(ClassRecordTest, AGamePlayedOnTheWindowReachesTheClassFolder) {
    ASSERT_TRUE(QDir().mkpath(ClassDir()));
    mainWindow->SetClassFolder(ClassDir());
    PlayAGame();
    WaitForThePublish();
    const PublishedLines published = Published();
    EXPECT_THAT(published.tables.at("mistakes"), SizeIs(1));
    EXPECT_THAT(published.tables.at("pairs"), SizeIs(1));
    // The whole tables are compared, so a line lost, added or altered on the way would show.
    EXPECT_EQ(published.tables, RecordLines(HistoryPath()));
    QLabel* note = ClassNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden());
}

TEST_F(ClassRecordTest, AFolderOutOfReachIsOneLineInTheStatisticsUntilItIsBack) {
    mainWindow->SetClassFolder(ClassDir());
    PlayAGame();
    WaitForThePublish();
    QLabel* note = ClassNote();
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), ClassReachText(ClassReach::Unreachable));
    // The missing class folder must not be created by the attempt to publish.
    EXPECT_FALSE(QFileInfo::exists(ClassDir()));

    ASSERT_TRUE(QDir().mkpath(ClassDir()));
    PlayAGame();
    WaitForThePublish();
    // The same label as before, without opening the window again.
    EXPECT_TRUE(note->isHidden()) << "the open window follows";
    const PublishedLines published = Published();
    EXPECT_EQ(published.tables, RecordLines(HistoryPath()));
    // The first game was played while the folder was missing, so it has to be published later,
    // along with the second.
    EXPECT_THAT(published.tables.at("games"), SizeIs(2)) << "both games once each";
    EXPECT_THAT(published.Twice(), IsEmpty());
    EXPECT_THAT(published.tables.at("mistakes"), SizeIs(2));
}

TEST_F(ClassRecordTest, AnotherUsersFileAtThePupilsNameIsToldOnceAndTheGamesStillGoIn) {
    if (!CanPlant(Planted::OtherUsersFile))
        GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_TRUE(QDir().mkpath(ClassDir()));
    Plant(Planted::OtherUsersFile, OlderPath(), {});
    // Noted before the window sees the folder, to show afterwards that the other user's file was
    // left as it was.
    const std::string planted = DescribeEntry(OlderPath());
    ModalAnswerer answerer;
    mainWindow->SetClassFolder(ClassDir());
    WaitForThePublish();
    PlayAGame();
    WaitForThePublish();
    // Two publishes have run by now, yet only one message may appear.
    ASSERT_THAT(answerer.seen, SizeIs(1));
    EXPECT_EQ(answerer.seen[0].text, ClassReachText(ClassReach::Planted));
    EXPECT_EQ(DescribeEntry(OlderPath()), planted);
    EXPECT_THAT(Games(), SizeIs(2)) << "the own record keeps the game and the new deal";
    EXPECT_EQ(Published().tables, RecordLines(HistoryPath()));
    EXPECT_THAT(Published().tables.at("games"), SizeIs(1));
}

}  // namespace
