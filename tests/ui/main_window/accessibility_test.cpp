// What a screen reader finds through Qt's accessibility interface: each block's caption as
// its name and its kind and marks as its description, no hidden blocks in the tree, the
// clock's caption, and the standard message boxes and results window.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QSet>

#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using AccessibilityTest = MainWindowTest;

// Reads the running window as assistive software does, through the accessibility interfaces of its
// widgets and not through the widgets' own properties. Small helpers fetch a name or description,
// and a recursive walk gathers the objects below the window. The tests lay a known board, press
// blocks and compare both with the blocks on show. Block numbers run down the columns, 15 to a
// column, so block 16 is column 1, row 1.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

QString NameOf(QObject* object) {
    return Accessible(object)->text(QAccessible::Name);
}

QString DescriptionOf(QObject* object) {
    return Accessible(object)->text(QAccessible::Description);
}

// Every object a screen reader reaches from the main window down.
void Collect(QAccessibleInterface* iface, QSet<QObject*>& found) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        ASSERT_NE(child, nullptr);
        // Readers also move sideways and upwards, so a child must give back the index it was
        // fetched by and name the parent it was reached from.
        EXPECT_EQ(iface->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), iface->object());
        found.insert(child->object());
        Collect(child, found);
    }
}

// The window itself is not in the set, since Collect adds children and never the interface it
// starts from.
QSet<QObject*> Reachable(QWidget* window) {
    QSet<QObject*> found;
    Collect(Accessible(window), found);
    return found;
}

// The hinted pair is found at run time, so its expected description is worked out from the tags:
// above zero is an expression, the rest are answers.
QString Kind(Int16 tag) {
    return tag > 0 ? QStringLiteral("式") : QStringLiteral("答え");
}

TEST_F(AccessibilityTest, ABlockIsNamedByItsCaptionAndDescribedByItsKindAndMarks) {
    LayBoard(7, {{1, -1}, {2, -2}, {3, -3}, {4, -4}});
    EXPECT_EQ(NameOf(Block(0)), QStringLiteral("e00"));
    EXPECT_EQ(DescriptionOf(Block(0)), QStringLiteral("式"));
    EXPECT_EQ(NameOf(Block(1)), QStringLiteral("a01"));
    EXPECT_EQ(DescriptionOf(Block(1)), QStringLiteral("答え"));

    Press(1);
    EXPECT_EQ(DescriptionOf(Block(1)), QStringLiteral("答え、選択中"));
    Press(0);  // the pair is taken: column 0 closes up from the right
    // The caption keeps the place a block was dealt to: e10 is the expression dealt to column 1,
    // row 0, now shown by button 0.
    EXPECT_EQ(NameOf(Block(0)), QStringLiteral("e10"));
    EXPECT_EQ(DescriptionOf(Block(0)), QStringLiteral("式"));

    const Board& board = mainWindow->board();
    const Int16 first = board.hintFirst;
    const Int16 second = board.hintSecond;
    // With no second hinted block the index would be negative, and the tag grid is indexed with it
    // just below.
    ASSERT_GE(second, 0);
    const Int16 firstTag = board.tagGrid[ColumnOf(first)][RowOf(first)];
    const Int16 secondTag = board.tagGrid[ColumnOf(second)][RowOf(second)];
    QTest::mouseClick(Button("formButton"), Qt::LeftButton);  // Search
    EXPECT_EQ(DescriptionOf(Block(first)), Kind(firstTag) + QStringLiteral("、ヒント"));
    EXPECT_EQ(DescriptionOf(Block(second)), Kind(secondTag) + QStringLiteral("、ヒント"));
    // Picking a hinted block must add to its marks and not replace them; the pick is read out
    // ahead of the hint.
    Press(first);
    EXPECT_EQ(DescriptionOf(Block(first)), Kind(firstTag) + QStringLiteral("、選択中、ヒント"));
    Press(first);  // the pick withdrawn takes every mark away
    EXPECT_EQ(DescriptionOf(Block(first)), Kind(firstTag));
    EXPECT_EQ(DescriptionOf(Block(second)), Kind(secondTag));
}

// The names are the captions the wall shows before a deal, leading space included. Block 59 is the
// last, column 3, row 14.
TEST_F(AccessibilityTest, BeforeTheFirstDealBlocksAreNamedByTheirNumbers) {
    EXPECT_EQ(NameOf(Block(0)), QStringLiteral(" 0"));
    EXPECT_EQ(NameOf(Block(59)), QStringLiteral(" 59"));
    EXPECT_EQ(Accessible(Block(59))->role(), QAccessible::Button);
}

TEST_F(AccessibilityTest, HiddenBlocksAreNotInTheTree) {
    LayBoard(3, {{1, 2, -1}, {-2}});
    QSet<QObject*> reachable = Reachable(mainWindow.get());
    for (const char* name : {"startButton", "formButton", "clockButton", "exitButton"})
        EXPECT_TRUE(reachable.contains(Button(name))) << name;
    // Column 0 holds three blocks and column 1 holds one, so of the 60 buttons those with numbers
    // 0, 1, 2 and 15 are in use.
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(reachable.contains(Block(k)), k == 0 || k == 1 || k == 2 || k == 15) << k;
    // A hidden block can still be asked for its interface directly; the parent must not count it
    // as a child, and indexOfChild says so with -1.
    EXPECT_EQ(Accessible(mainWindow->centralWidget())->indexOfChild(Accessible(Block(3))), -1);

    // Block 1 carries tag 2 and block 15 tag -2. Once they are taken, column 0 keeps 1 and -1,
    // which close up to rows 0 and 1.
    Press(1);
    Press(15);  // diagonal neighbours taken: column 1 is gone
    reachable = Reachable(mainWindow.get());
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(reachable.contains(Block(k)), k == 0 || k == 1) << k;
    QAccessibleInterface* shown = Accessible(Block(1));
    EXPECT_FALSE(shown->state().invisible);
    // childAt takes screen coordinates, which is also what rect gives, so the centre of the block
    // must lead back to the same block.
    EXPECT_EQ(Accessible(mainWindow->centralWidget())
                  ->childAt(shown->rect().center().x(), shown->rect().center().y()),
              shown);
}

TEST_F(AccessibilityTest, TheClockButtonIsNamedByItsCaption) {
    EXPECT_EQ(NameOf(Button("clockButton")), QStringLiteral("Time:  0:00:00"));
    LayBoard(7, {{1, -1}});
    // The fake clock is moved and Tick called by hand, so nothing waits for real time: 65 seconds
    // read as 0:01:05. The idle caption has two spaces after the colon, the running one has one.
    time.now += 65;
    mainWindow->Tick();
    EXPECT_EQ(NameOf(Button("clockButton")), QStringLiteral("Time: 0:01:05"));
}

TEST_F(AccessibilityTest, TheMessageBoxAndTheResultsWindowKeepTheirStandardAccessibility) {
    LayBoard(7, {{1, -1}});  // level 2: clearing it opens the results window
    ModalAnswerer answerer;
    std::vector<QAccessible::Role> roles;
    std::vector<QString> names;
    // Roles and names are noted while the window is open, because the press that opens it returns
    // after it has been answered.
    answerer.whileOpen = [&](QWidget& modal) {
        roles.push_back(Accessible(&modal)->role());
        if (auto* box = qobject_cast<QMessageBox*>(&modal))
            names.push_back(NameOf(box->button(QMessageBox::Ok)));
    };
    PressPair(0, 1);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].className, QStringLiteral("ResultsWindow"));
    // The order matters too: the message box comes first, the results window after it.
    EXPECT_THAT(roles, ::testing::ElementsAre(QAccessible::AlertMessage, QAccessible::Dialog));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_FALSE(names[0].isEmpty());
}

}  // namespace
