// Leaving the program, and the results window opened beside the game or after a clear.
#include <QLabel>
#include <QLineEdit>

#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/help/help_window.h"
#include "ui/results/results_window.h"

namespace {

using ExitTest = MainWindowTest;
using RankingListTest = MainWindowTest;

// Checks the ways out of the program and the life of the results window. The fixture counts exits,
// so one test can try several in a row. The window opens modeless from the clock button or the
// start menu, where RankingList() gives the open one, and modally after a clear. A clear opens its
// modal windows inside the last press, so a ModalAnswerer must exist before that pair is taken.
TEST_F(ExitTest, ExitButtonItemAndFrameAllEndTheProgram) {
    QTest::mouseClick(Button("exitButton"), Qt::LeftButton);
    EXPECT_EQ(exits, 1);
    Choose("startMenu", QStringLiteral("exit"));
    EXPECT_EQ(exits, 2);
    // An open help window does not keep the program alive.
    Choose("helpMenu", QStringLiteral("instructions"));
    mainWindow->close();
    EXPECT_EQ(exits, 3);
    // No game was cleared, so leaving must not create a ranking file.
    EXPECT_FALSE(QFile::exists(scratch.filePath("moji.rnk")));
}

// Right after a cleared game the list shows its result as 今回の記録 until the next deal,
// and asks for no name: the results window did.
TEST_F(RankingListTest, RankingListOpensModelessOnceAndIsOnlyRaisedAgain) {
    ModalAnswerer answerer;
    LayBoard(7, {{1, -1}});
    time.now = 77;
    mainWindow->Tick();
    PressPair(0, 1);
    ASSERT_EQ(answerer.seen.size(), 2u) << "the congratulation and the results window";
    QTest::mouseClick(Button("clockButton"), Qt::LeftButton);
    // A QPointer turns null when its window is deleted, which the check after close() relies on.
    QPointer<ResultsWindow> list = mainWindow->RankingList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("resultTime"))->text(),
              QStringLiteral("0:01:17"));
    EXPECT_TRUE(list->findChild<QLineEdit*>(QStringLiteral("nameBox"))->isHidden());
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->isModal());
    // Centres are whole pixels, so odd and even sizes may differ by a pixel each way.
    EXPECT_LE((list->geometry().center() - mainWindow->geometry().center()).manhattanLength(), 2)
        << "the list opens centred over the game";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    Choose("startMenu", QStringLiteral("rankingList"));
    // The same pointer shows that no second list was made.
    EXPECT_EQ(mainWindow->RankingList(), list.data());
    QTest::mouseClick(Button("clockButton"), Qt::LeftButton);
    EXPECT_EQ(mainWindow->RankingList(), list.data());

    list->close();
    // A deferred deletion waits for its event, which processEvents() would not deliver here, so it
    // is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list, nullptr);
    QTest::mouseClick(Button("clockButton"), Qt::LeftButton);
    ASSERT_NE(mainWindow->RankingList(), nullptr);
    EXPECT_TRUE(mainWindow->RankingList()->isVisible());
    // The result outlives the list that showed it: a newly made list still reads 77 seconds.
    EXPECT_EQ(mainWindow->RankingList()->findChild<QLabel*>(QStringLiteral("resultTime"))->text(),
              QStringLiteral("0:01:17"));

    mainWindow->RankingList()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);  // the next deal
    QTest::mouseClick(Button("clockButton"), Qt::LeftButton);
    ASSERT_NE(mainWindow->RankingList(), nullptr);
    EXPECT_EQ(mainWindow->RankingList()->findChild<QLabel*>(QStringLiteral("resultTime"))->text(),
              QStringLiteral("0:00:00"));
}

TEST_F(RankingListTest, AClearWhileTheListIsOpenClosesItAndOpensTheResultModally) {
    time.now = 500;
    LayBoard(7, {{1, -1}});
    QTest::mouseClick(Button("clockButton"), Qt::LeftButton);
    QPointer<ResultsWindow> list = mainWindow->RankingList();
    ASSERT_NE(list, nullptr);

    ModalAnswerer answerer;
    // Starts true so that the test also fails if the results window never opens.
    bool listOpenWithResult = true;
    QString resultShown;
    answerer.whileOpen = [&](QWidget& modal) {
        if (qobject_cast<ResultsWindow*>(&modal) == nullptr)
            return;
        // Read while the modal window is open, since afterwards it could not be told whether the
        // list had closed before it or after. A null pointer counts as closed.
        listOpenWithResult = list != nullptr && list->isVisible();
        resultShown = modal.findChild<QLabel*>(QStringLiteral("resultTime"))->text();
    };
    time.now = 542;
    mainWindow->Tick();
    PressPair(0, 1);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("おめでとう"));
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("いい"));
    EXPECT_EQ(answerer.seen[1].className, QStringLiteral("ResultsWindow"));
    EXPECT_FALSE(listOpenWithResult);
    // Dealt at 500 and cleared at 542, so 42 seconds.
    EXPECT_EQ(resultShown, QStringLiteral("0:00:42"));
    EXPECT_EQ(mainWindow->RankingList(), nullptr);
}

}  // namespace
