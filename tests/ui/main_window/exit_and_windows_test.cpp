// Leaving the program, and the results window opened beside the game or after a clear.
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/help/help_window.h"
#include "ui/results/results_window.h"

namespace {

using ExitTest = Form1Test;
using ResultsWindowTest = Form1Test;

TEST_F(ExitTest, ExitButtonItemAndFrameAllEndTheProgram) {
    QTest::mouseClick(Button("Command5"), Qt::LeftButton);
    EXPECT_EQ(exits, 1);
    Choose("m1", QStringLiteral("m1d"));
    EXPECT_EQ(exits, 2);
    // An open help window does not keep the program alive.
    Choose("m5", QStringLiteral("m5c"));
    form->close();
    EXPECT_EQ(exits, 3);
    EXPECT_FALSE(QFile::exists(scratch.filePath("moji.rnk")));
}

TEST_F(ResultsWindowTest, RankingListOpensModelessOnceAndIsOnlyRaisedAgain) {
    module1.resultSeconds = 77;
    QTest::mouseClick(Button("Command4"), Qt::LeftButton);
    EXPECT_EQ(module1.resultSeconds, 0);
    QPointer<Form3> list = form->RankingList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->isModal());
    EXPECT_LE((list->geometry().center() - form->geometry().center()).manhattanLength(), 2)
        << "the list opens centred over the game";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    Choose("m1", QStringLiteral("m1c"));
    EXPECT_EQ(form->RankingList(), list.data());
    QTest::mouseClick(Button("Command4"), Qt::LeftButton);
    EXPECT_EQ(form->RankingList(), list.data());

    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list, nullptr);
    QTest::mouseClick(Button("Command4"), Qt::LeftButton);
    EXPECT_NE(form->RankingList(), nullptr);
    EXPECT_TRUE(form->RankingList()->isVisible());
}

TEST_F(ResultsWindowTest, AClearWhileTheListIsOpenClosesItAndOpensTheResultModally) {
    time.now = 500;
    LayBoard(7, {{1, -1}});
    QTest::mouseClick(Button("Command4"), Qt::LeftButton);
    QPointer<Form3> list = form->RankingList();
    ASSERT_NE(list, nullptr);

    ModalAnswerer answerer;
    bool listOpenWithResult = true;
    answerer.whileOpen = [&](QWidget& modal) {
        if (qobject_cast<Form3*>(&modal) != nullptr)
            listOpenWithResult = list != nullptr && list->isVisible();
    };
    time.now = 542;
    form->Timer1_Timer();
    PressPair(0, 1);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("おめでとう"));
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("いい"));
    EXPECT_EQ(answerer.seen[1].className, QStringLiteral("Form3"));
    EXPECT_FALSE(listOpenWithResult);
    EXPECT_EQ(module1.resultSeconds, 42);
    EXPECT_EQ(form->RankingList(), nullptr);
}

}  // namespace
