// Board numbers on the main window: a new game shows its number after the title, 「番号で
// 開始…」 deals the board typed into its dialog at the level and form in force, the results
// window shows the number, and the start choices set the menus without a deal.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "core/board/names.h"
#include "generator/deal/numbered_deal.h"
#include "tests/support/clearing_moves.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/main_window/numbered_board.h"
#include "tests/ui/modal_answerer.h"
#include "ui/main_window/board_number_dialog.h"
#include "ui/results/results_window.h"
#include "ui/wall/board_number_view.h"

namespace {

// Follows a board number from the dialog where it is typed to the game, the title and the results
// window. The dialog is modal and holds up whoever opens it, so a test sets up a NumberAnswer
// beforehand, which types and presses buttons once the dialog is open and notes what it showed.
// The dialog and the title function are tested alone first, then through the main window, where
// the dealt board is compared with one built separately from the same number, level and form.
const QString kTitle = QStringLiteral("Velmora　文字の式(Orvane)");

// What a player does in the dialog: numbers typed and refused by OK first, then the text
// typed over the preset (none: leave it), and which button is pressed.
struct DialogInput {
    std::optional<QString> typed;
    QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok;
    std::vector<QString> refused = {};
};

// Gives null, with a failure noted, when the window that opened is another one; callers stop there
// before they use it.
QLineEdit* NumberBox(QWidget& dialog) {
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("boardNumber"));
    EXPECT_NE(box, nullptr) << "not the board-number dialog";
    return box;
}

// The line is part of the dialog from the start and is hidden until a number is refused, so tests
// ask whether it is visible, not whether it exists.
QLabel* RangeLine(QWidget& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("boardNumberRange"));
}

// Types over what the box holds, as a player who selected it all.
void TypeOver(QLineEdit& box, const QString& text) {
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

void PressButton(QWidget& dialog, QDialogButtonBox::StandardButton button) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(button), Qt::LeftButton);
}

// Answers the next modal dialog with `input`; notes the preset it opened with.
class NumberAnswer {
  public:
    // The work is done later, inside the modal dialog, so `input` is copied into the lambda: the
    // parameter is gone by then. The lambda writes the preset and title through `this`, so the
    // object must stay in place and alive until the dialog has closed.
    explicit NumberAnswer(DialogInput input) {
        answerer_.whileOpen = [this, input](QWidget& modal) {
            QLineEdit* box = NumberBox(modal);
            ASSERT_NE(box, nullptr);
            preset = box->text().toInt();
            title = modal.windowTitle();
            // OK on a refused number must leave the dialog open with the range showing; the next
            // text is typed into that same dialog.
            for (const QString& number : input.refused) {
                TypeOver(*box, number);
                PressButton(modal, QDialogButtonBox::Ok);
                EXPECT_TRUE(modal.isVisible()) << number.toStdString() << " was taken";
                EXPECT_TRUE(RangeLine(modal)->isVisible());
            }
            if (input.typed)
                TypeOver(*box, *input.typed);
            PressButton(modal, input.button);
        };
    }
    // Starts at a value no test expects as a preset, so a dialog that never opened fails the
    // comparison.
    int preset = -1;
    QString title;

  private:
    ModalAnswerer answerer_;
};

// Cancel wins over whatever was typed: 4242 followed by Cancel gives no number. A refusal does no
// lasting harm: after 1000000 is turned down, 999999 is still returned.
TEST(BoardNumberDialog, ReturnsTheNumberOnOkAndNothingOnCancel) {
    const struct {
        const char* what;
        Int32 preset;
        DialogInput input;
        std::optional<Int32> want;
    } cases[] = {
        {"preset kept", 123456, {std::nullopt, QDialogButtonBox::Ok}, 123456},
        {"number typed", 1, {QStringLiteral("4242"), QDialogButtonBox::Ok}, 4242},
        {"last number", 5, {QStringLiteral("999999"), QDialogButtonBox::Ok}, 999999},
        {"out of range, then a board number",
         5,
         {QStringLiteral("999999"), QDialogButtonBox::Ok, {QStringLiteral("1000000")}},
         999999},
        {"out of range, then cancelled",
         5,
         {std::nullopt, QDialogButtonBox::Cancel, {QStringLiteral("0")}},
         std::nullopt},
        {"cancelled", 77, {QStringLiteral("4242"), QDialogButtonBox::Cancel}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NumberAnswer answer(c.input);
        // Returns once the dialog has been answered, so `answer` is already filled in when the
        // next lines read it.
        EXPECT_EQ(AskBoardNumber(nullptr, c.preset), c.want);
        EXPECT_EQ(answer.preset, c.preset);
        EXPECT_EQ(answer.title, QStringLiteral("番号で開始"));
    }
}

// A number out of range is not cut to one in range, as a spin box would: the dialog says
// the range, whole, in either language, and keeps the typed text for the next try.
class BoardNumberRangeTest : public ::testing::TestWithParam<Language> {};

TEST_P(BoardNumberRangeTest, ANumberOutOfRangeIsRefusedWithTheRange) {
    // Set before the dialog is built, so that its texts are made in the language under test.
    const ScopedLanguage language(GetParam());
    // One above the range, one below it, nothing, a zero written with two digits, and twenty
    // nines, which are beyond even a 64-bit integer and must be refused, not wrapped round to some
    // board.
    for (const char* typed : {"1000000", "0", "", "00", "99999999999999999999"}) {
        SCOPED_TRACE(typed);
        // A new dialog for each text, because the range line stays hidden only until the first
        // refusal.
        BoardNumberDialog dialog(5);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_FALSE(RangeLine(dialog)->isVisible()) << "said only once a number is refused";
        TypeOver(*NumberBox(dialog), QString::fromLatin1(typed));
        PressButton(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(NumberBox(dialog)->text(), QString::fromLatin1(typed));
        QLabel* range = RangeLine(dialog);
        ASSERT_TRUE(range->isVisible());
        EXPECT_EQ(range->text(),
                  InLanguage(GetParam(), "1 から 999999 までの番号を入れてください。",
                             "Type a number from 1 to 999999."));
        // Lets the layout make room for the line that has just appeared; measured before that, its
        // size would not be settled.
        QCoreApplication::processEvents();
        // The line must be as wide as its text needs and lie wholly inside the dialog, or the
        // range would be cut off.
        EXPECT_GE(range->width(), range->sizeHint().width());
        EXPECT_TRUE(dialog.rect().contains(range->geometry()));

        TypeOver(*NumberBox(dialog), QStringLiteral("999999"));
        PressButton(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Number(), 999999);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, BoardNumberRangeTest,
                         ::testing::Values(Language::Japanese, Language::English));

TEST(BoardNumberDialog, TakesDigitsOnly) {
    BoardNumberDialog dialog(1);
    QLineEdit* box = NumberBox(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    // The keys arrive one by one: the minus, the space, the x and the plus are dropped, and 4 and
    // 2 remain as 42. So a negative number cannot be typed at all.
    TypeOver(*box, QStringLiteral("-4 2x+"));
    EXPECT_EQ(box->text(), QStringLiteral("42"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

// The number replaces the one before it, also after the title in front was set anew (as
// another language sets it).
TEST(BoardNumberTitle, TheNumberReplacesTheOneBefore) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("文字の式"));
    ShowBoardNumberInTitle(window, 12);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("文字の式　No.12"));
    ShowBoardNumberInTitle(window, 999999);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("文字の式　No.999999"));
    window.setWindowTitle(QStringLiteral("Letter Expressions"));
    ShowBoardNumberInTitle(window, 7);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Letter Expressions　No.7"));
}

using BoardNumberTest = MainWindowTest;

TEST_F(BoardNumberTest, ANewGameShowsItsNumberAfterTheTitle) {
    EXPECT_EQ(mainWindow->windowTitle(), kTitle) << "no number before the first deal";
    // Several games in a row show that the title follows the latest number and does not collect
    // them.
    for (int game = 0; game < 3; ++game) {
        QTest::mouseClick(Button("startButton"), Qt::LeftButton);
        const Int32 number = Session().BoardNumber();
        ASSERT_TRUE(IsBoardNumber(number));
        EXPECT_EQ(mainWindow->windowTitle(), kTitle + QStringLiteral("　No.%1").arg(number));
        // Level 2 and form 0 are in force at the start. Building the board again from its number
        // shows that the number in the title really leads back to this board.
        EXPECT_EQ(mainWindow->board().tagGrid, NumberedBoard(number, 2, 0).tagGrid);
    }
}

TEST_F(BoardNumberTest, TheMenuItemDealsTheTypedNumberAtTheLevelAndFormInForce) {
    Choose("levelMenu", QStringLiteral("level_2"));
    Choose("formMenu", QStringLiteral("form_3"));
    // Read after both menu choices, since choosing another level or form deals a board with a
    // number of its own.
    const Int32 before = Session().BoardNumber();
    PressPair(0, 1);  // whatever it takes, the deal starts afresh
    // What follows leaves traces in the game: a pair taken, a hint that makes it unranked, and
    // time gone by. The deal by number has to clear them all.
    const std::optional<std::pair<Int16, Int16>> pair = PlayablePair(mainWindow->board());
    ASSERT_TRUE(pair.has_value());
    PressPair(pair->first, pair->second);
    QTest::mouseClick(Button("formButton"), Qt::LeftButton);
    ASSERT_EQ(Session().Unranked(), UnrankedReason::Hint);
    time.now = 5000.0;
    {
        // The answer lives in a block of its own, so it is gone before the new board is examined.
        NumberAnswer answer({QStringLiteral("31415"), QDialogButtonBox::Ok});
        Choose("startMenu", QStringLiteral("dealByNumber"));
        EXPECT_EQ(answer.preset, before) << "the board in play is preset";
    }
    // The item level_2 stands for level 3, as the items count from 0; forms have the same number
    // in both places.
    const Board want = NumberedBoard(31415, 3, 3);
    EXPECT_EQ(mainWindow->board().tagGrid, want.tagGrid);
    EXPECT_EQ(mainWindow->board().textGrid, want.textGrid);
    EXPECT_EQ(Session().BoardNumber(), 31415);
    EXPECT_EQ(mainWindow->windowTitle(), kTitle + QStringLiteral("　No.31415"));
    // The counter starts at 1, not 0, and is 2 after the first pair taken.
    EXPECT_EQ(mainWindow->board().moveCounter, 1);
    EXPECT_EQ(Session().Unranked(), std::nullopt);
    EXPECT_EQ(mainWindow->board().startSeconds, 5000);
    EXPECT_TRUE(mainWindow->findChild<QTimer*>(QStringLiteral("clockTimer"))->isActive());
}

TEST_F(BoardNumberTest, CancelLeavesTheGameAsItWas) {
    {
        NumberAnswer answer({QStringLiteral("8"), QDialogButtonBox::Cancel});
        Choose("startMenu", QStringLiteral("dealByNumber"));
        // With no board in play there is no number to offer: the session says 0, which is no board
        // number, and the dialog offers 1.
        EXPECT_EQ(answer.preset, 1) << "before any deal the first board is preset";
    }
    EXPECT_FALSE(HasDealtBoard(mainWindow->board()));
    EXPECT_EQ(mainWindow->windowTitle(), kTitle);
    EXPECT_EQ(Session().BoardNumber(), 0);

    // The same again with a game in play, where a cancelled dialog could do damage: board and
    // title must both survive it.
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    const TagGrid dealt = mainWindow->board().tagGrid;
    const QString title = mainWindow->windowTitle();
    {
        NumberAnswer answer({QStringLiteral("8"), QDialogButtonBox::Cancel});
        Choose("startMenu", QStringLiteral("dealByNumber"));
    }
    EXPECT_EQ(mainWindow->board().tagGrid, dealt);
    EXPECT_EQ(mainWindow->windowTitle(), title);
}

// Typed one digit too many, the number is refused, not cut to another board.
TEST_F(BoardNumberTest, ANumberOutOfRangeDealsNoBoard) {
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    const TagGrid dealt = mainWindow->board().tagGrid;
    const Int32 number = Session().BoardNumber();
    {
        // OK is tried on 1000000 and refused, then the dialog is cancelled. Had the number been
        // shortened to 100000, that board would now be on the wall.
        NumberAnswer answer({std::nullopt, QDialogButtonBox::Cancel, {QStringLiteral("1000000")}});
        Choose("startMenu", QStringLiteral("dealByNumber"));
    }
    EXPECT_EQ(mainWindow->board().tagGrid, dealt);
    EXPECT_EQ(Session().BoardNumber(), number);
}

TEST_F(BoardNumberTest, WithClearableBoardsOnlyTheNumberDealsItsClearableBoard) {
    // Chosen first, so that it is already in force for the deals that follow.
    Choose("levelMenu", QStringLiteral("clearableOnly"));
    Choose("levelMenu", QStringLiteral("level_3"));
    {
        NumberAnswer answer({QStringLiteral("194"), QDialogButtonBox::Ok});
        Choose("formMenu", QStringLiteral("form_1"));
        Choose("startMenu", QStringLiteral("dealByNumber"));
    }
    // Board 194 at this level and form is proven only by its third deal.
    EXPECT_EQ(mainWindow->board().tagGrid, NumberedBoard(194, 4, 1, true).tagGrid);
    // Shows that the number was well chosen: where the first deal is already proven clearable,
    // both boards would be the same and the check above would pass even with the setting ignored.
    EXPECT_NE(mainWindow->board().tagGrid, NumberedBoard(194, 4, 1, false).tagGrid);
}

TEST_F(BoardNumberTest, TheResultsWindowShowsTheNumberBesideLevelAndForm) {
    // Builds the results window for the level, form and number in force and reads its label,
    // without opening it. Before a deal the number is 0 and the label has to be empty.
    auto shown = [this] {
        const DealChoices& choices = Session().Choices();
        ResultsWindow results(
            mainWindow->Results().ShowList(choices.level, choices.form, Session().BoardNumber()));
        auto* label = results.findChild<QLabel*>(QStringLiteral("boardNumberLabel"));
        EXPECT_NE(label, nullptr);
        return label != nullptr ? label->text() : QString();
    };
    EXPECT_EQ(shown(), QString()) << "no board yet";
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("No.%1").arg(Session().BoardNumber()));
}

TEST_F(BoardNumberTest, StartChoicesSetTheMenusAndDealOnlyANamedBoard) {
    // The test holds the settings itself, so it can look at what the window has written to them.
    QSettings settings(scratch.filePath("moji.ini"), QSettings::IniFormat);
    auto window = std::make_unique<MainWindow>(random, time, scratch.filePath("moji.rnk"), nullptr,
                                               &settings);
    // Level 3, form 2 and clearable boards, but no number: menus, start button and row count
    // follow, and the wall stays undealt.
    window->ApplyStartChoices({Int16{3}, Int16{2}, true, std::nullopt});
    EXPECT_EQ(window->Session().Choices().level, 3);
    EXPECT_EQ(window->board().rows, 11);
    EXPECT_EQ(window->Session().Choices().form, 2);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("level_2"))->isChecked());
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("level_1"))->isChecked());
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("form_2"))->isChecked());
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("clearableOnly"))->isChecked());
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("startButton"))->text(),
              QStringLiteral("スタート：中級"));
    EXPECT_FALSE(HasDealtBoard(window->board()));
    EXPECT_FALSE(settings.contains(QStringLiteral("deal/clearableOnly")))
        << "a choice for this run is not remembered";

    // A choice left out keeps its former value. Just the number is given, so the board is dealt at
    // level 3 and form 2, clearable, as set by the call before.
    window->ApplyStartChoices({std::nullopt, std::nullopt, std::nullopt, Int32{654321}});
    EXPECT_EQ(window->board().tagGrid, NumberedBoard(654321, 3, 2, true).tagGrid);
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral("　No.654321"));
}

}  // namespace
