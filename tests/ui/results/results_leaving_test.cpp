// Leaving the results window: what Enter, Back, Escape, Clear and the frame's close control
// write, where the focus starts, and a modal showing that ends with Enter.
#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include "tests/ui/results/results_window_fixture.h"

namespace {

// Opens the results window, leaves it in each supported way, and compares the ranking file's bytes
// with what that way should have written. A result of 250 seconds against the five stored times
// takes place 3, so a kept result shows up in the third record and a list opened with 0 must leave
// the file unchanged. Leaving has to finish the dialog once, hide it and let go of the ranking
// file. Where a modal box or a modal showing blocks the test, the answer or the key presses are
// set up on a timer beforehand.
TEST_F(ResultsWindowTest, TypedNameShowsLiveAndEnterSavesAndCloses) {
    WriteBytes(Path(), FiveTimesFile());
    auto dialog = Open(250);  // place 3
    dialog->show();
    auto* text1 = Find<QLineEdit>(*dialog, "nameBox");
    EXPECT_EQ(Row(*dialog, "name", 2), kPlaceholder);
    QStringList shown;
    // One key at a time, reading the row after each, so a label that updated only at the end would
    // fail.
    for (QChar c : QStringLiteral("Ken")) {
        QTest::keyClicks(text1, QString(c));
        shown << Row(*dialog, "name", 2);
    }
    EXPECT_EQ(shown, (QStringList{"K", "Ke", "Ken"}));

    // The spy must be connected before the key press, because the signal is emitted while the key
    // is handled.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->HoldsRankingFile());

    QByteArray expected = FiveTimesFile();
    // 36 bytes are three records, places 3 to 5: the new result, then C and D one place lower. E
    // is pushed out.
    expected.replace(Entry(kCategory, 2) * 12, 36,
                     Record("Ken", 250) + Record("C", 300) + Record("D", 400));
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected));

    // The next opening reads the file again and shows the name in its place.
    auto list = Open(0);
    // Read back from the file, the name is padded to ten characters, unlike the live text above.
    EXPECT_EQ(Row(*list, "name", 2), QStringLiteral("Ken       "));
    EXPECT_EQ(Row(*list, "time", 2), QStringLiteral("0:04:10"));
}

TEST_F(ResultsWindowTest, ClearAsksFirstWithCancelAsTheDefault) {
    auto dialog = Open(0);
    dialog->show();
    // Must exist before the click: the click does not return until the box is closed, and the
    // answerer's timer presses the button from inside the box's own event loop.
    QuestionAnswerer answer(QMessageBox::Cancel);
    Find<QPushButton>(*dialog, "clearButton")->click();

    ASSERT_TRUE(answer.answered);
    EXPECT_EQ(answer.seen.title, QStringLiteral("確認"));
    EXPECT_EQ(answer.seen.text, QStringLiteral("成績一覧の名前と時間を消去しますか？"));
    EXPECT_EQ(answer.seen.icon, QMessageBox::Question);
    EXPECT_EQ(answer.seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(answer.seen.defaultButton, QMessageBox::Cancel);
    EXPECT_FALSE(dialog->isVisible()) << "Cancel closes the window too";
}

TEST_F(ResultsWindowTest, ClearWithOkEmptiesEveryCategory) {
    // Starts with 75 filled records, so the byte comparison would show one that Clear missed.
    QByteArray bytes = Record("full", 77).repeated(75);
    WriteBytes(Path(), bytes);
    // A personal time in a category other than the one on show, to catch a Clear that reaches
    // beyond the file.
    Bests()[3][1] = 99;
    auto dialog = Open(0);
    dialog->show();
    QuestionAnswerer answer(QMessageBox::Ok);
    Find<QPushButton>(*dialog, "clearButton")->click();
    ASSERT_TRUE(answer.answered);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(ClearedPlaces()));
    EXPECT_EQ(Bests()[3][1], 99) << "the personal list is not the file's";
    auto list = Open(0);
    EXPECT_EQ(Row(*list, "time", 0), QStringLiteral("1:00:00"));
}

// The ways of leaving the window other than Clear with OK.
struct WayOut {
    const char* what;
    // Must have left the window by the time it returns, since the checks follow at once.
    std::function<void(ResultsWindow& dialog)> leave;
};

void PrintTo(const WayOut& w, std::ostream* os) {
    *os << w.what;
}

class ResultsWindowWayOutTest : public ResultsWindowTest,
                                public testing::WithParamInterface<WayOut> {
  protected:
    // The dialog must already be shown, or the visibility check would pass without proving
    // anything. The count of exactly one also catches a way out that finishes the dialog twice.
    void Leave(ResultsWindow& dialog) {
        QSignalSpy finished(&dialog, &QDialog::finished);
        GetParam().leave(dialog);
        EXPECT_EQ(finished.count(), 1) << GetParam().what;
        EXPECT_FALSE(dialog.isVisible()) << GetParam().what;
        EXPECT_FALSE(dialog.HoldsRankingFile()) << GetParam().what;
    }
};

TEST_P(ResultsWindowWayOutTest, KeepsAResultPlacedInThisShowing) {
    WriteBytes(Path(), FiveTimesFile());
    auto dialog = Open(250);  // place 3
    dialog->show();
    QTest::keyClicks(Find<QLineEdit>(*dialog, "nameBox"), QStringLiteral("Ken"));
    Leave(*dialog);
    QByteArray expected = FiveTimesFile();
    expected.replace(Entry(kCategory, 2) * 12, 36,
                     Record("Ken", 250) + Record("C", 300) + Record("D", 400));
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected)) << GetParam().what;
    // Before this game the personal list held only 3600s, so 250 comes first. Leaving must not
    // take it back.
    EXPECT_EQ(Bests()[kCategory][0], 250);
}

TEST_P(ResultsWindowWayOutTest, WritesNothingWithoutAPlacedResult) {
    WriteBytes(Path(), FiveTimesFile());
    auto dialog = Open(0);
    dialog->show();
    Leave(*dialog);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(FiveTimesFile())) << GetParam().what;
}

// Each way runs through both tests above, once with a placed result and once without.
INSTANTIATE_TEST_SUITE_P(
    Ways, ResultsWindowWayOutTest,
    testing::Values(WayOut{"Back",
                           [](ResultsWindow& dialog) { PressButton(dialog, "backButton"); }},
                    WayOut{"Clear, then Cancel",
                           [](ResultsWindow& dialog) {
                               // Lives only for this press, which is long enough because the box
                               // is answered before PressButton returns.
                               QuestionAnswerer answer(QMessageBox::Cancel);
                               PressButton(dialog, "clearButton");
                               EXPECT_TRUE(answer.answered);
                           }},
                    // As the window system sends it, not a call of the window's own close().
                    WayOut{"the frame's close control", [](ResultsWindow& dialog) {
                               QCloseEvent close;
                               // The event goes to the native window handle, which exists only
                               // once the dialog has been shown. sendEvent delivers it before
                               // returning, so an event on the stack is enough.
                               QCoreApplication::sendEvent(dialog.windowHandle(), &close);
                           }}));

// Escape leaves as Back does, from the name box or from a button, shown modally after a
// clear or as the list: the name typed so far is kept with the placed result.
TEST_F(ResultsWindowTest, EscapeLeavesAsBackDoesKeepingThePlacedResult) {
    struct Case {
        const char* what;
        Int16 result;
        bool modal;
        const char* focus;
    };
    const Case cases[] = {
        {"the list", 0, false, "backButton"},
        {"a place won, Escape in the name box", 250, false, "nameBox"},
        {"a place won, Escape on Back", 250, false, "backButton"},
        {"a place won, shown modally", 250, true, "nameBox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same five times, because the case before may have saved a
        // result.
        WriteBytes(Path(), FiveTimesFile());
        auto dialog = Open(c.result);
        auto* text1 = Find<QLineEdit>(*dialog, "nameBox");
        // Looked up as a plain QWidget because the case may name either the line edit or a button.
        auto* focus = dialog->findChild<QWidget*>(QLatin1String(c.focus));
        // Starts as true so that the test fails if typeAndLeave never runs.
        bool shownAfterEscape = true;
        QByteArray placed;
        auto typeAndLeave = [&] {
            if (c.result > 0)
                QTest::keyClicks(text1, QStringLiteral("Ken"));
            QTest::keyClick(focus, Qt::Key_Escape);
            // Visibility and file are read before the close() below, which would itself hide the
            // window and save the result, and so cover up an Escape that did nothing.
            shownAfterEscape = dialog->isVisible();
            placed = ReadBytes(Path()).mid(Entry(kCategory, 2) * 12, 12);
            dialog->close();  // a modal showing left open would never return
        };
        if (c.modal) {
            // Queued before exec(), which blocks; the lambda then runs inside the modal event
            // loop.
            QTimer::singleShot(0, dialog.get(), typeAndLeave);
            dialog->exec();
        } else {
            dialog->show();
            typeAndLeave();
        }
        EXPECT_FALSE(shownAfterEscape);
        // Record 3 holds Ken with 250 when a place was won, and otherwise still C with 300.
        EXPECT_EQ(Hex(placed), Hex(c.result > 0 ? Record("Ken", 250) : Record("C", 300)));
    }
}

TEST_F(ResultsWindowTest, FocusIsOnTheNameBoxOnlyWhenAPlaceWasWon) {
    // No ranking file is written here, so 250 meets only empty places and wins the first.
    for (Int16 result : {Int16(0), Int16(250)}) {
        auto dialog = Open(result);
        dialog->show();
        dialog->activateWindow();
        // Qt reports no focus widget until one of the application's windows is active, so the
        // check has to wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_EQ(QApplication::focusWidget()->objectName(),
                  result == 0 ? QStringLiteral("backButton") : QStringLiteral("nameBox"));
        dialog->close();
    }
}

TEST_F(ResultsWindowTest, ModalShowingEndsWithEnter) {
    auto dialog = Open(250);
    QTimer::singleShot(0, dialog.get(), [&dialog] {
        ASSERT_EQ(QApplication::activeModalWidget(), dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus, dialog->findChild<QLineEdit*>("nameBox"));
        QTest::keyClicks(focus, "Mio");
        // Key_Enter is the keypad key; the main key, Key_Return, is covered by the typed name
        // test.
        QTest::keyClick(focus, Qt::Key_Enter);
    });
    dialog->exec();
    // The ranking was empty, so the result is in the category's first record, not the third as
    // with the five times.
    EXPECT_EQ(Hex(ReadBytes(Path()).mid(Entry(kCategory, 0) * 12, 12)), Hex(Record("Mio", 250)));
}

}  // namespace
