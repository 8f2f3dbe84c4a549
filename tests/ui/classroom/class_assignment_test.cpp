// The teacher's assignment in the class window: 課題を出す… writes it into the classes chosen
// and the window shows it in force, its games beside the race and the race on its board;
// 課題を取り消す takes it back; a folder that cannot take it, and a file the pupils' games
// will not take, are said so with why and whose. And the dialog behind 課題を出す….
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>

#include "classroom/assignment/assignment_file.h"
#include "classroom/assignment/assignment_writing.h"
#include "generator/deal/numbered_deal.h"
#include "tests/support/assignments.h"
#include "tests/support/pupil_files.h"
#include "tests/ui/modal_answerer.h"
#include "ui/classroom/assignment_dialog.h"
#include "ui/classroom/class_window.h"

namespace {

// Runs the class window against two temporary class folders, with a fixed clock, a test owner and
// an asker that returns `toSet` in place of the real dialog. A button click writes or removes the
// assignment file, and the folders are then read again; Click waits for both, so a test can check
// the window and the disk straight afterwards. Tests fill `toSet` before clicking 課題を出す…. The real
// dialog is tested apart from the window, through RunDialog.
class ClassAssignmentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The assignment folder is made in advance because a class without one cannot take an
        // assignment; one test removes it to bring about that refusal.
        for (QTemporaryDir* f : {&a_, &b_}) {
            ASSERT_TRUE(f->isValid());
            WriteClass(f->path());
            ASSERT_TRUE(QDir().mkpath(AssignmentFolder(f->path())));
        }
    }
    std::unique_ptr<ClassWindow> Open(const QStringList& folders) {
        auto window = std::make_unique<ClassWindow>(folders, nullptr);
        // Clock, owner check and owner name are set before show(), so the first reading already
        // uses them.
        window->SetClock(ClassNow);
        window->SetOwnerCheck(OwnedByTester);
        window->SetOwnerName(TesterName);
        // The lambda reads `toSet` when the button is clicked, not when it is installed, so a test
        // may fill it after Open. It captures the fixture, which the window must not outlive.
        window->SetAssignmentAsker([this](const std::vector<DueKind>& kinds, int board) {
            askedKinds = kinds;
            askedBoard = board;
            return toSet;
        });
        QSignalSpy shown(window.get(), &ClassWindow::ReadingShown);
        window->show();
        // wait() notices only signals that arrive after it starts, so Read() is asked first. The
        // loop ends when the reading is done or when ten seconds pass without a signal; it reports
        // no failure itself.
        while (!window->Read() && shown.wait(10000)) {
        }
        return window;
    }
    // The reading a click started, or a new one, shown to its end.
    static void Reread(ClassWindow& w) {
        QSignalSpy shown(&w, &ClassWindow::ReadingShown);
        w.Tick();
        // Waits at least once, because `complete` may still be true from the previous reading. A
        // signal may also come with a partial reading, so the loop goes on until the reading is
        // complete.
        do {
            ASSERT_TRUE(shown.wait(10000));
        } while (!w.Reading().complete);
    }
    static QString Note(ClassWindow& w) {
        return w.findChild<QLabel*>(QStringLiteral("assignmentNote"))->text();
    }
    // The button clicked, its writing done and the folders read again.
    static void Click(ClassWindow& w, const char* button) {
        // The writing has to end after click() returns, from within the event loop, as wait() does
        // not count a signal emitted before it.
        QSignalSpy written(&w, &ClassWindow::AssignmentWrittenOut);
        w.findChild<QPushButton*>(QLatin1String(button))->click();
        ASSERT_TRUE(written.wait(10000));
        Reread(w);
    }

    QTemporaryDir a_;
    QTemporaryDir b_;
    std::optional<Assignment> toSet;
    // What the window offered to the asker on the last click; the tests compare it with the
    // class's data.
    std::vector<DueKind> askedKinds;
    int askedBoard = 0;
};

// The fixed id lets a test compare the whole assignment read back from disk. The choices {3, 1,
// true} appear in the note as 中級, 5x+7-3x and 解ける盤面だけ.
Assignment Board815() {
    return NumberedAssignment(QStringLiteral("00000000000000aa"), {3, 1, true}, 815);
}

TEST_F(ClassAssignmentTest, SetShowsItInForceWithItsRaceAndWithdrawTakesItBack) {
    auto w = Open({a_.path()});
    EXPECT_EQ(Note(*w), QStringLiteral("課題は出ていません。"));
    toSet = Board815();
    Click(*w, "setAssignmentButton");
    EXPECT_EQ(askedBoard, 4711) << "the race's board offered";
    EXPECT_FALSE(askedKinds.empty()) << "the class's commonest kinds";
    SystemFileCalls calls;
    // Read from the folder and not from the window, so this checks what was really written.
    const AssignmentLook look = LookAtAssignment(calls, a_.path());
    ASSERT_TRUE(look.assignment);
    EXPECT_EQ(*look.assignment, Board815());
    EXPECT_EQ(Note(*w), QStringLiteral("課題：中級・5x+7-3x・盤面番号 815・解ける盤面だけ"));
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("raceTabs"));
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("assignmentPage"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("assignmentCount"))->text(),
              QStringLiteral("0 人が始め、0 人がクリアしました。"));
    // The race follows the assignment to board 815; once it is withdrawn, the box returns to 4711,
    // the race's own board.
    EXPECT_EQ(w->findChild<QSpinBox*>(QStringLiteral("board"))->value(), 815);

    Click(*w, "withdrawAssignmentButton");
    EXPECT_FALSE(QFile::exists(AssignmentPath(a_.path())));
    EXPECT_EQ(Note(*w), QStringLiteral("課題は出ていません。"));
    EXPECT_EQ(w->findChild<QSpinBox*>(QStringLiteral("board"))->value(), 4711);
}

// aoki gave the assignment's board up once and cleared it; baba is stuck on it; chiba has
// only a game of an earlier assignment.
TEST_F(ClassAssignmentTest, ThePageCountsWhoStartedAndClearedAndListsTheirGamesAsARace) {
    // Every game here is on board 815, so chiba's cleared game is kept out by its assignment id
    // alone. aoki's two games count as one pupil, which gives 2 started and 1 cleared.
    const auto game = [](const char* key, const char* id, GameEnding ending, int seconds) {
        GameRow g = PupilGame(QLatin1String(key), 0, ending, seconds, 815);
        g.assignment = QLatin1String(id);
        return g;
    };
    PupilRows aoki;
    aoki.games = {game("x1", "00000000000000aa", GameEnding::NewDeal, 40),
                  game("x2", "00000000000000aa", GameEnding::Cleared, 150)};
    PupilRows baba;
    baba.games = {game("y1", "00000000000000aa", GameEnding::Stuck, 90)};
    PupilRows chiba;
    chiba.games = {game("z1", "0000000000000099", GameEnding::Cleared, 60)};
    WritePupilSegment(a_.path(), QStringLiteral("aoki"), aoki);
    WritePupilSegment(a_.path(), QStringLiteral("baba"), baba);
    WritePupilSegment(a_.path(), QStringLiteral("chiba"), chiba);
    SystemFileCalls calls;
    // Put in place before the window opens, because the test also checks which tab is in front on
    // opening.
    ASSERT_TRUE(PutAssignment(calls, a_.path(), Board815()));
    auto w = Open({a_.path()});
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("raceTabs"));
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("assignmentPage"))
        << "opened on the assignment in force";
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("assignmentCount"))->text(),
              QStringLiteral("2 人が始め、1 人がクリアしました。"));
    auto* games = w->findChild<QTableWidget*>(QStringLiteral("assignmentGames"));
    // The cleared game leads with its 150 seconds although the other two, at 40 and 90, are
    // shorter: the ending counts before the time.
    ASSERT_EQ(games->rowCount(), 3);
    EXPECT_EQ(games->item(0, 0)->text(), QStringLiteral("aoki"));
    EXPECT_EQ(games->item(0, 2)->text(), QStringLiteral("150"));
    EXPECT_EQ(games->item(2, 0)->text(), QStringLiteral("baba"));
    EXPECT_NE(games->item(2, 1)->text(), games->item(0, 1)->text()) << "stuck, not cleared";
}

TEST_F(ClassAssignmentTest, AYearGroupsAssignmentGoesToTheClassesChosen) {
    auto w = Open({a_.path(), b_.path()});
    // Entry 0 stands for all classes, so the second folder is entry 2.
    w->findChild<QComboBox*>(QStringLiteral("classChoice"))->setCurrentIndex(2);
    toSet = Board815();
    Click(*w, "setAssignmentButton");
    EXPECT_FALSE(QFile::exists(AssignmentPath(a_.path())));
    EXPECT_TRUE(QFile::exists(AssignmentPath(b_.path())));
    w->findChild<QComboBox*>(QStringLiteral("classChoice"))->setCurrentIndex(0);
    // The second folder already holds the first assignment. A new id shows that it is replaced
    // there as well as written to the first folder.
    toSet->id = QStringLiteral("00000000000000bb");
    Click(*w, "setAssignmentButton");
    SystemFileCalls calls;
    for (const QString& folder : {a_.path(), b_.path()})
        EXPECT_EQ(LookAtAssignment(calls, folder).assignment->id, toSet->id);
    // With more than one class open, each class's part of the note begins with its folder name.
    EXPECT_TRUE(Note(*w).contains(QDir(a_.path()).dirName() + QStringLiteral("：課題：")))
        << Note(*w).toStdString();
}

TEST_F(ClassAssignmentTest, AFolderThatCannotTakeItAndAFileThePupilsWillNotTakeAreSaid) {
    ASSERT_TRUE(QDir(AssignmentFolder(a_.path())).removeRecursively());
    auto w = Open({a_.path()});
    toSet = Board815();
    // Has to exist before the click, since the refusal arrives as a modal message that someone
    // must close.
    ModalAnswerer answerer;
    Click(*w, "setAssignmentButton");
    // Gives the event loop time to show the message and have it answered.
    QTest::qWait(50);
    ASSERT_EQ(answerer.seen.size(), 1u);
    // The message includes a command that makes the folder; it is matched up to `-g`, leaving the
    // group out of the check.
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("install -d -m 2775 -o root -g ")))
        << answerer.seen[0].text.toStdString();
    EXPECT_TRUE(
        answerer.seen[0].text.contains(QDir::toNativeSeparators(AssignmentFolder(a_.path()))));

    ASSERT_TRUE(QDir().mkpath(AssignmentFolder(a_.path())));
    SystemFileCalls calls;
    ASSERT_TRUE(PutAssignment(calls, a_.path(), Board815()));
    // The assignment itself is valid, so mode 0666, with its write bit for others, is the only
    // reason left to refuse it. chmod() takes the path as bytes, hence encodeName().
    ASSERT_EQ(chmod(QFile::encodeName(AssignmentPath(a_.path())).constData(), 0666), 0);
    Reread(*w);
    EXPECT_EQ(Note(*w), QStringLiteral("%1 はだれでも書き換えられるので、生徒のゲームは課題を"
                                       "使いません（tester のファイルです）。")
                            .arg(QDir::toNativeSeparators(AssignmentPath(a_.path()))));
}

// `made` is empty when the dialog refused; `refusal` is empty when it showed no complaint.
struct DialogRun {
    std::optional<Assignment> made;
    QString refusal;
};

// The dialog over a class with `kinds`, set up by `fill` and answered with OK.
DialogRun RunDialog(const std::vector<DueKind>& kinds,
                    const std::function<void(AssignmentDialog&)>& fill) {
    // The dialog is never shown, and accept() stands in for the click on OK. `fill` has to run
    // before it, as accepting is what checks the fields.
    AssignmentDialog dialog(kinds, 4711, ClassNow);
    fill(dialog);
    dialog.accept();
    auto* refusal = dialog.findChild<QLabel*>(QStringLiteral("refusal"));
    // A child of an unshown dialog is never visible, so isVisible() alone would miss the
    // complaint. isHidden() tells whether the label itself is set to hidden.
    return {dialog.Made(), refusal->isVisible() || !refusal->isHidden() ? refusal->text() : ""};
}

// Finds a control by type and object name; the result is null if either does not match, and
// callers use it unchecked.
template <typename T>
T* Control(AssignmentDialog& d, const char* name) {
    return d.findChild<T*>(QLatin1String(name));
}

TEST(AssignmentDialog, MakesANumberedBoardAClassReviewOrRefusesATimePast) {
    const std::vector<DueKind> kinds = {{ExpressionKind::Times, 0, PickError::Operation}};
    const DialogRun numbered = RunDialog(kinds, [](AssignmentDialog& d) {
        // Levels count from 1 and forms from 0: entry 3 gives level 4, while entry 2 gives form 2.
        Control<QComboBox>(d, "level")->setCurrentIndex(3);
        Control<QComboBox>(d, "form")->setCurrentIndex(2);
    });
    ASSERT_TRUE(numbered.made);
    EXPECT_EQ(numbered.made->board, Assignment::Board::Numbered);
    EXPECT_EQ(numbered.made->number, 4711) << "the race's board at first";
    EXPECT_EQ(numbered.made->choices.level, 4);
    EXPECT_EQ(numbered.made->choices.form, 2);
    EXPECT_TRUE(IsAssignmentId(numbered.made->id));
    EXPECT_FALSE(numbered.made->until.isValid());

    const DialogRun drawn = RunDialog(kinds, [](AssignmentDialog& d) {
        Control<QCheckBox>(d, "newNumber")->setChecked(true);
        Control<QCheckBox>(d, "untilOn")->setChecked(true);
        Control<QTimeEdit>(d, "until")->setTime(QTime(15, 30));
    });
    ASSERT_TRUE(drawn.made);
    // The number is drawn at random, so only its range can be checked.
    EXPECT_TRUE(IsBoardNumber(drawn.made->number));
    // The dialog takes a time of day only; the date comes from the clock it was given.
    EXPECT_EQ(drawn.made->until, QDateTime(ClassNow().date(), QTime(15, 30)));

    const DialogRun review = RunDialog(kinds, [](AssignmentDialog& d) {
        Control<QRadioButton>(d, "reviewChoice")->setChecked(true);
    });
    ASSERT_TRUE(review.made);
    EXPECT_EQ(review.made->board, Assignment::Board::ClassReview);
    EXPECT_EQ(review.made->kinds, kinds);
    // Each dialog makes an id of its own, so games of one assignment are not counted for another.
    EXPECT_NE(review.made->id, numbered.made->id);

    const DialogRun past = RunDialog(kinds, [](AssignmentDialog& d) {
        Control<QCheckBox>(d, "untilOn")->setChecked(true);
        Control<QTimeEdit>(d, "until")->setTime(QTime(11, 0));  // the class's clock says 12:00
    });
    EXPECT_FALSE(past.made);
    EXPECT_EQ(past.refusal, QStringLiteral("期限には今より後の時刻を入れてください。"));
}

TEST(AssignmentDialog, WithoutAMistakeInTheClassNoReviewBoardIsOffered) {
    AssignmentDialog dialog({}, 0, ClassNow);
    EXPECT_FALSE(Control<QRadioButton>(dialog, "reviewChoice")->isEnabled());
    EXPECT_EQ(Control<QLabel>(dialog, "reviewKinds")->text(),
              QStringLiteral("クラスにまだ間違いがないので、復習の盤面は配れません。"));
    // The race's board was passed as 0, which is no board number, so the box starts at 1.
    EXPECT_EQ(Control<QSpinBox>(dialog, "number")->value(), 1);
}

}  // namespace
