// スタート › 先生の課題 in the game: shown first in the menu while the teacher's assignment
// is in force, told once in a notice that does not take the keyboard from the game, dealing
// the assignment's board at its level and form with 「　課題」 in the title, and gone again
// when the assignment is withdrawn; Ctrl+Shift+A deals it too, and only while it is shown.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

#include <chrono>

#include "classroom/assignment/assignment_file.h"
#include "classroom/assignment/assignment_writing.h"
#include "play/classroom/assignment_watch.h"
#include "tests/support/assignments.h"
#include "tests/ui/main_window/main_window_fixture.h"

namespace {

using namespace std::chrono_literals;

// Plays both sides of an assignment: the tests write and withdraw it in a temporary class folder,
// and a real main window watching that folder has to notice. As the window looks at intervals, a
// test waits until the menu item has appeared or gone, and then examines the notice, the title,
// the menu marks and the session. Only the folder links the two sides; the tests never hand an
// assignment to the window directly.
const QString kTitle = QStringLiteral("Velmora　文字の式(Orvane)");

// Board 4711 at level 4 and form 2, with clearable boards asked for. The menu items count levels
// from 0, so level 4 is the item level_3.
Assignment Numbered() {
    return NumberedAssignment(QStringLiteral("00000000000012ab"), {4, 2, true}, 4711);
}

// Made from a kind of expression and the error picked on it, not from a board number, which is why
// its title carries none.
Assignment ClassReview() {
    return ClassReviewAssignment(QStringLiteral("00000000000034cd"), {2, kMixedForm, false}, 99,
                                 {{ExpressionKind::TimesNeg, 0, PickError::Sign}});
}

// Each test gets a class folder of its own, with the assignment folder made in it before the
// window is told to watch. The short interval makes a change show within a fraction of the time
// ShownSoon allows.
class AssignmentTest : public MainWindowTest {
  public:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(classFolder.isValid());
        ASSERT_TRUE(QDir().mkpath(AssignmentFolder(classFolder.path())));
        mainWindow->Assignments().SetInterval(30ms);
        mainWindow->SetClassFolder(classFolder.path());
    }
    void Set(const Assignment& a) { ASSERT_TRUE(PutAssignment(calls, classFolder.path(), a)); }
    // Waits up to 3 seconds, 300 rounds of 10 ms, and stops at once when the item is as wanted.
    // qWait keeps the event loop running, without which the window could not look at the folder.
    // If the item is already as wanted it returns without waiting, so it cannot show that a state
    // lasts.
    bool ShownSoon(bool shown) {
        QAction* item = Action(QStringLiteral("assignment"));
        for (int i = 0; i < 300 && item->isVisible() != shown; ++i)
            QTest::qWait(10);
        return item->isVisible() == shown;
    }
    // Counts boxes that are visible, as a closed one may remain a child of the window for a while.
    // The object name keeps other message boxes out.
    QList<QMessageBox*> Notices() const {
        QList<QMessageBox*> notices;
        for (QMessageBox* box : mainWindow->findChildren<QMessageBox*>())
            if (box->objectName() == QLatin1String("assignmentNotice") && box->isVisible())
                notices << box;
        return notices;
    }

    QTemporaryDir classFolder;
    SystemFileCalls calls;
};

TEST_F(AssignmentTest, IsOfferedFirstInStartWhileSetAndToldOnceWithoutStoppingTheGame) {
    // A board is in play before the assignment arrives, so the test can see that the news leaves
    // it alone.
    Session().DealByNumber(12);
    QAction* item = Action(QStringLiteral("assignment"));
    EXPECT_FALSE(item->isVisible()) << "nothing set";
    // The item has its place at the top even while hidden; being set just makes it visible.
    EXPECT_EQ(Menu("startMenu")->actions().first(), item);
    Set(Numbered());
    ASSERT_TRUE(ShownSoon(true));
    EXPECT_EQ(item->text(), QStringLiteral("先生の課題"));
    ASSERT_EQ(Notices().size(), 1);
    EXPECT_FALSE(Notices().first()->isModal());
    EXPECT_EQ(Session().BoardNumber(), 12) << "the game in play goes on";
    EXPECT_TRUE(Notices().first()->testAttribute(Qt::WA_ShowWithoutActivating));
    Notices().first()->close();
    // 200 ms is time for about six more looks at the folder, in which the same assignment must not
    // be announced again.
    QTest::qWait(200);
    EXPECT_TRUE(Notices().isEmpty()) << "told once";

    ASSERT_TRUE(WithdrawAssignment(calls, classFolder.path()));
    EXPECT_TRUE(ShownSoon(false));
}

TEST_F(AssignmentTest, DealsTheBoardAtItsLevelAndFormWithTheTitleSayingSo) {
    Set(Numbered());
    ASSERT_TRUE(ShownSoon(true));
    // The assignment asks for clearable boards, but that must stay with its own deal and not alter
    // the player's setting.
    const bool clearableBefore = Action(QStringLiteral("clearableOnly"))->isChecked();
    ASSERT_EQ(Notices().size(), 1);
    Choose("startMenu", QStringLiteral("assignment"));
    EXPECT_TRUE(Notices().isEmpty()) << "dealt, the notice would only cover the wall";
    EXPECT_EQ(mainWindow->windowTitle(), kTitle + QStringLiteral("　課題　No.4711"));
    EXPECT_EQ(Session().AssignmentId(), Numbered().id);
    EXPECT_TRUE(Action(QStringLiteral("level_3"))->isChecked());
    EXPECT_FALSE(Action(QStringLiteral("level_1"))->isChecked());
    EXPECT_TRUE(Action(QStringLiteral("form_2"))->isChecked());
    EXPECT_FALSE(Action(QStringLiteral("form_0"))->isChecked());
    EXPECT_EQ(Action(QStringLiteral("clearableOnly"))->isChecked(), clearableBefore)
        << "the player's own choice";
    EXPECT_EQ(Button("startButton")->text(), QStringLiteral("スタート：上級"));
    // A new game is no longer the assignment's board, so the title loses the mark while level 4
    // stays in force.
    Choose("startMenu", QStringLiteral("newGame"));
    EXPECT_FALSE(mainWindow->windowTitle().contains(QStringLiteral("課題")));
    EXPECT_EQ(Session().Choices().level, 4) << "later deals stay at the level chosen";
}

TEST_F(AssignmentTest, AWithdrawnAssignmentTakesItsNoticeWithIt) {
    Set(Numbered());
    ASSERT_TRUE(ShownSoon(true));
    ASSERT_EQ(Notices().size(), 1);
    ASSERT_TRUE(WithdrawAssignment(calls, classFolder.path()));
    // Nobody closes the notice here: it has to go by itself, along with the menu item.
    ASSERT_TRUE(ShownSoon(false));
    EXPECT_TRUE(Notices().isEmpty());
}

TEST_F(AssignmentTest, AClassReviewBoardHasNoNumberInTheTitle) {
    Set(ClassReview());
    ASSERT_TRUE(ShownSoon(true));
    Choose("startMenu", QStringLiteral("assignment"));
    EXPECT_EQ(mainWindow->windowTitle(), kTitle + QStringLiteral("　課題"));
    EXPECT_TRUE(Action(QStringLiteral("form_4"))->isChecked());
}

TEST_F(AssignmentTest, CtrlShiftADealsItOnlyWhileItIsOffered) {
    // Qt matches a shortcut against the active window, so the window is made active before the
    // keys are sent. Without that the first check would pass for the wrong reason.
    QApplication::setActiveWindow(mainWindow.get());
    QTest::keyClick(mainWindow.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(HasDealtBoard(Session().board()));
    Set(Numbered());
    ASSERT_TRUE(ShownSoon(true));
    // An open notice is a window too; it is closed and the main window made active again, so that
    // the keys reach the game.
    for (QMessageBox* notice : Notices())
        notice->close();
    QApplication::setActiveWindow(mainWindow.get());
    QTest::keyClick(mainWindow.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Session().AssignmentId(), Numbered().id);
}

TEST_F(AssignmentTest, AnAssignmentPastItsTimeGoesFromTheMenuDuringTheGame) {
    Assignment soon = Numbered();
    const QDateTime now = QDateTime::currentDateTime();
    // Puts the end on a whole second, between one and two seconds ahead: at 300 ms past the
    // second, 1700 ms are added.
    soon.until = now.addMSecs(2000 - now.time().msec());
    Set(soon);
    ASSERT_TRUE(ShownSoon(true));
    Choose("startMenu", QStringLiteral("assignment"));
    // Waits for what is left until the end plus 100 ms, enough for several looks at 30 ms each.
    QTest::qWait(static_cast<int>(QDateTime::currentDateTime().msecsTo(soon.until)) + 100);
    EXPECT_FALSE(Action(QStringLiteral("assignment"))->isVisible());
    EXPECT_EQ(Session().AssignmentId(), soon.id) << "the game dealt for it goes on";
}

}  // namespace
