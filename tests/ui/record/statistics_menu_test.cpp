// The statistics plugin the build made, opened from the game's menu and by Ctrl+R; a plugin
// that cannot be loaded is said so in a message naming the file.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/history/planted_files.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/record/record_fixture.h"
#include "ui/record/statistics_window.h"

using ::testing::SizeIs;

namespace {

const QString kBuiltPlugin = QStringLiteral(MOJI_STATISTICS_PLUGIN);

// The game's windows over the statistics plugin the build made.
class StatisticsMenuTest : public RecordTest {
  public:
    void SetUp() override {
        RecordTest::SetUp();
        mainWindow->SetStatisticsPluginFolder(QFileInfo(kBuiltPlugin).path());
    }
    StatisticsWindow* Statistics() const {
        return qobject_cast<StatisticsWindow*>(mainWindow->Statistics());
    }
};

// The menu item and Ctrl+R open one window beside the game, showing the games played.
TEST_F(StatisticsMenuTest, TheMenuItemAndCtrlROpenTheWindowWithTheGamesPlayed) {
    DealAndLay(7, {{1, -1, 2}, {-2}});
    PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    QTest::keyClick(mainWindow.get(), Qt::Key_R, Qt::ControlModifier);
    StatisticsWindow* w = Statistics();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_THAT(w->Figures().categories, SizeIs(1));
    EXPECT_EQ(w->Figures().categories[0].games, 1);
    PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    Choose("startMenu", QStringLiteral("learningRecord"));
    EXPECT_EQ(Statistics(), w);  // brought to the front, not made again
    EXPECT_EQ(w->Figures().categories[0].games, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A plugin that is missing, or a file in its place that is none, is said so in a message
// naming the file; the game goes on, and the window opens once the plugin is there.
TEST_F(StatisticsMenuTest, APluginThatCannotBeLoadedIsSaidSo) {
    const struct {
        const char* what;
        QByteArray bytes;  // none: no file at all
    } cases[] = {{"no plugin", QByteArray()}, {"a file that is no plugin", "not a library"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        if (!c.bytes.isNull())
            WriteFileBytes(folder.filePath(QFileInfo(kBuiltPlugin).fileName()), c.bytes);
        mainWindow->SetStatisticsPluginFolder(folder.path());
        ModalAnswerer answerer;
        Choose("startMenu", QStringLiteral("learningRecord"));
        ASSERT_THAT(answerer.seen, SizeIs(1));
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("学習の記録"));
        EXPECT_TRUE(
            answerer.seen[0].text.startsWith(QStringLiteral("学習の記録の画面を開けません。")))
            << answerer.seen[0].text.toStdString();
        EXPECT_TRUE(answerer.seen[0].text.contains(
            QDir::toNativeSeparators(folder.filePath(QFileInfo(kBuiltPlugin).fileName()))));
        EXPECT_EQ(mainWindow->Statistics(), nullptr);
    }
    mainWindow->SetStatisticsPluginFolder(QFileInfo(kBuiltPlugin).path());
    Choose("startMenu", QStringLiteral("learningRecord"));
    ASSERT_NE(Statistics(), nullptr);
    EXPECT_TRUE(Statistics()->isVisible());
}

}  // namespace
