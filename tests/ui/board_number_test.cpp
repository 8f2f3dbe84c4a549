// Board numbers on the main window: a new game shows its number after the title, 「番号で
// 開始…」 deals the board typed into its dialog at the level and form in force, the results
// window shows the number, and the start choices set the menus without a deal.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <optional>

#include "core/names.h"
#include "generator/numbered_deal.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/numbered_board.h"
#include "ui/board_number_dialog.h"
#include "ui/board_number_view.h"
#include "ui/form3.h"

namespace {

// Follows one board number through the dialog that asks for it, the deal, the window title and the
// results window. The first tests use the dialog and the title helper on their own; the
// BoardNumberTest ones click the main form's buttons and menu items, then compare its grid with
// NumberedBoard called with the same number, level, form and clearable flag. Asking for a number
// blocks until the dialog closes, so a NumberAnswer has to exist before the call or menu choice
// that opens it.
const QString kTitle = QStringLiteral("Velmora　文字の式(Orvane)");

// What a player does in the dialog: the text typed over the preset (none: leave it), and
// which button is pressed.
struct DialogInput {
    std::optional<QString> typed;
    QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok;
};

// Answers the next modal dialog with `input`; notes the preset it opened with.
class NumberAnswer {
  public:
    // The lambda runs later, once a dialog is open, so it holds its own copy of `input`. It also
    // captures `this`, so the answer has to stay in scope until the dialog has closed.
    explicit NumberAnswer(DialogInput input) {
        answerer_.whileOpen = [this, input](QWidget& modal) {
            auto* box = modal.findChild<QSpinBox*>(QStringLiteral("boardNumber"));
            // A failed ASSERT_ returns from this lambda only, so `preset` then keeps its -1.
            ASSERT_NE(box, nullptr) << "not the board-number dialog";
            // Read before the typing below changes the value.
            preset = box->value();
            title = modal.windowTitle();
            if (input.typed) {
                // The spin box's inner line edit gets real key events, so its validator sees every
                // digit, which setValue() would bypass. Selecting all first makes the digits
                // replace the preset: 4242 over 1 gives 4242, not 14242.
                auto* line = box->findChild<QLineEdit*>();
                line->selectAll();
                QTest::keyClicks(line, *input.typed);
            }
            auto* buttons = modal.findChild<QDialogButtonBox*>();
            QTest::mouseClick(buttons->button(input.button), Qt::LeftButton);
        };
    }
    // Lies outside 1 to 999999, so a dialog that never opened cannot pass for one that was preset.
    int preset = -1;
    QString title;

  private:
    ModalAnswerer answerer_;
};

// In the seventh-digit case the keys 1 to 6 bring the box to 123456; the 7 would make 1234567,
// above the maximum of 999999, so that key is dropped and 123456 is returned, not the maximum.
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
        {"a seventh digit is refused",
         5,
         {QStringLiteral("1234567"), QDialogButtonBox::Ok},
         123456},
        {"cancelled", 77, {QStringLiteral("4242"), QDialogButtonBox::Cancel}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new answer for each case, armed before AskBoardNumber blocks on the dialog.
        NumberAnswer answer(c.input);
        EXPECT_EQ(AskBoardNumber(nullptr, c.preset), c.want);
        EXPECT_EQ(answer.preset, c.preset);
        EXPECT_EQ(answer.title, QStringLiteral("番号で開始"));
    }
}

// The dialog is built directly and never shown, so no answerer is needed. QSpinBox clamps what
// setValue() is given: 0 becomes 1, and 1000000 becomes 999999.
TEST(BoardNumberDialog, HoldsOnlyBoardNumbers) {
    BoardNumberDialog dialog(1);
    auto* box = dialog.findChild<QSpinBox*>(QStringLiteral("boardNumber"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->minimum(), 1);
    EXPECT_EQ(box->maximum(), 999999);
    box->setValue(0);
    EXPECT_EQ(dialog.Number(), 1);
    box->setValue(1000000);
    EXPECT_EQ(dialog.Number(), 999999);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

// The number replaces the one before it, also after the title in front was set anew (as
// another language sets it).
TEST(BoardNumberTitle, TheNumberReplacesTheOneBefore) {
    // A plain widget is enough, as only its title is touched. If the old number were kept, the
    // second call would leave 「No.12」 in front of 「No.999999」; before the third call the title has
    // no number to drop.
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

using BoardNumberTest = Form1Test;

TEST_F(BoardNumberTest, ANewGameShowsItsNumberAfterTheTitle) {
    EXPECT_EQ(form->windowTitle(), kTitle) << "no number before the first deal";
    // The numbers are drawn at random, so each round reads its number back from module1. Several
    // rounds show that the title does not gather one number after another.
    for (int game = 0; game < 3; ++game) {
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        const Int32 number = module1.boardNumber;
        ASSERT_TRUE(IsBoardNumber(number));
        EXPECT_EQ(form->windowTitle(), kTitle + QStringLiteral("　No.%1").arg(number));
        // No menu has been touched, so the deal has to match level 2 and form 0.
        EXPECT_EQ(form->board().tagGrid, NumberedBoard(number, 2, 0).tagGrid);
    }
}

TEST_F(BoardNumberTest, TheMenuItemDealsTheTypedNumberAtTheLevelAndFormInForce) {
    Choose("m2", QStringLiteral("kyu_2"));
    Choose("m4", QStringLiteral("en_3"));
    // Before any deal this would be 0 while the dialog presets 1, so the check on the preset below
    // also relies on the menu choices having dealt a board.
    const Int32 before = module1.boardNumber;
    PressPair(0, 1);  // whatever it takes, the deal starts afresh
    // The used search and the moved clock make the resets visible: after the deal the search is
    // unused again and the start time is 5000.
    module1.searchUsed = 1;
    time.now = 5000.0;
    {
        NumberAnswer answer({QStringLiteral("31415"), QDialogButtonBox::Ok});
        Choose("m1", QStringLiteral("m1e"));
        EXPECT_EQ(answer.preset, before) << "the board in play is preset";
    }
    // kyu_2 stands for level 3, as the item names run one behind the level, while en_3 is form 3.
    const Board want = NumberedBoard(31415, 3, 3);
    EXPECT_EQ(form->board().tagGrid, want.tagGrid);
    EXPECT_EQ(form->board().textGrid, want.textGrid);
    EXPECT_EQ(module1.boardNumber, 31415);
    EXPECT_EQ(form->windowTitle(), kTitle + QStringLiteral("　No.31415"));
    EXPECT_EQ(form->board().moveCounter, 1);
    EXPECT_EQ(module1.searchUsed, 0);
    EXPECT_EQ(form->board().startSeconds, 5000);
    EXPECT_TRUE(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

TEST_F(BoardNumberTest, CancelLeavesTheGameAsItWas) {
    {
        NumberAnswer answer({QStringLiteral("8"), QDialogButtonBox::Cancel});
        Choose("m1", QStringLiteral("m1e"));
        EXPECT_EQ(answer.preset, 1) << "before any deal the first board is preset";
    }
    EXPECT_FALSE(HasDealtBoard(form->board()));
    EXPECT_EQ(form->windowTitle(), kTitle);
    // 0 means that no board has been dealt; the 1 preset in the dialog has not been written back.
    EXPECT_EQ(module1.boardNumber, 0);

    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    // Kept as a copy, since the board itself would change if the cancelled dialog dealt after all.
    const TagGrid dealt = form->board().tagGrid;
    const QString title = form->windowTitle();
    {
        NumberAnswer answer({QStringLiteral("8"), QDialogButtonBox::Cancel});
        Choose("m1", QStringLiteral("m1e"));
    }
    EXPECT_EQ(form->board().tagGrid, dealt);
    EXPECT_EQ(form->windowTitle(), title);
}

TEST_F(BoardNumberTest, WithClearableBoardsOnlyTheNumberDealsItsClearableBoard) {
    Choose("m2", QStringLiteral("m2a"));
    Choose("m2", QStringLiteral("kyu_3"));
    {
        NumberAnswer answer({QStringLiteral("194"), QDialogButtonBox::Ok});
        Choose("m4", QStringLiteral("en_1"));
        Choose("m1", QStringLiteral("m1e"));
    }
    // Board 194 at this level and form is proven only by its third deal.
    EXPECT_EQ(form->board().tagGrid, NumberedBoard(194, 4, 1, true).tagGrid);
    // The plain deal of 194 has to differ; otherwise the check above would pass even if the
    // clearable setting were ignored.
    EXPECT_NE(form->board().tagGrid, NumberedBoard(194, 4, 1, false).tagGrid);
}

TEST_F(BoardNumberTest, TheResultsWindowShowsTheNumberBesideLevelAndForm) {
    // Builds a new results window on each call, so the label reflects module1 at that moment.
    // ASSERT_ cannot be used in a lambda that returns a value, hence EXPECT_NE and the null check
    // after it.
    auto shown = [this] {
        Form3 results(module1, scratch.filePath("moji.rnk"));
        auto* label = results.findChild<QLabel*>(QStringLiteral("bango"));
        EXPECT_NE(label, nullptr);
        return label != nullptr ? label->text() : QString();
    };
    EXPECT_EQ(shown(), QString()) << "no board yet";
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("No.%1").arg(module1.boardNumber));
}

TEST_F(BoardNumberTest, StartChoicesSetTheMenusAndDealOnlyANamedBoard) {
    QSettings settings(scratch.filePath("moji.ini"), QSettings::IniFormat);
    // A second form on the fixture's module1, with settings in a scratch file so that the test can
    // see what gets stored.
    auto window = std::make_unique<Form1>(module1, random, time, scratch.filePath("moji.rnk"),
                                          nullptr, &settings);
    window->ApplyStartChoices({Int16{3}, Int16{2}, true, std::nullopt});
    EXPECT_EQ(module1.level, 3);
    EXPECT_EQ(window->board().rows, 11);
    EXPECT_EQ(module1.expressionForm, 2);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("kyu_2"))->isChecked());
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("kyu_1"))->isChecked());
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("en_2"))->isChecked());
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("m2a"))->isChecked());
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
              QStringLiteral("スタート：中級"));
    EXPECT_FALSE(HasDealtBoard(window->board()));
    EXPECT_FALSE(settings.contains(QStringLiteral("deal/clearableOnly")))
        << "a choice for this run is not remembered";

    // Empty choices leave the earlier ones in force, so the named board is dealt at level 3, form
    // 2 and still clearable only.
    window->ApplyStartChoices({std::nullopt, std::nullopt, std::nullopt, Int32{654321}});
    EXPECT_EQ(window->board().tagGrid, NumberedBoard(654321, 3, 2, true).tagGrid);
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral("　No.654321"));
}

}  // namespace
