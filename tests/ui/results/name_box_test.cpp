// The results window's name box: it takes no more than the ranking file keeps of a name (ten
// bytes of Shift-JIS), and no control character, however the name comes in: typed, through
// the input method, or pasted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "play/results/results_service.h"
#include "tests/ranking/ranking_fixtures.h"
#include "ui/results/results_window.h"

namespace {

constexpr int kCategory = 7;  // level 3 "中級", expression form 2 "2x×3"

class NameBoxTest : public testing::Test {
  public:
    void SetUp() override { Open(); }

    // A results window over a ranking of its own, the result in the first place.
    void Open(const QByteArray& ranking = QByteArray(), Int16 result = 42) {
        scratch_ = std::make_unique<ScratchDir>();
        if (!ranking.isEmpty())
            WriteBytes(scratch_->Path(), ranking);
        results_ = std::make_unique<ResultsService>(scratch_->Path());
        dialog = std::make_unique<ResultsWindow>(results_->ShowResult({result, 0, 3, 2, {}}));
        dialog->show();
        box = dialog->findChild<QLineEdit*>(QStringLiteral("nameBox"));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
    }

    // Keys as a keyboard types them, one character each.
    void Type(const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    // A text committed at once, as an input method hands over a converted word.
    void Commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        box->paste();
    }
    QString Row() const { return dialog->findChild<QLabel*>(QStringLiteral("name_0"))->text(); }
    // The name field of the place taken, once the window is left by Back.
    QByteArray Stored() {
        dialog->findChild<QPushButton*>(QStringLiteral("backButton"))->click();
        return ReadBytes(scratch_->Path()).mid(Entry(kCategory, 0) * 12, 10);
    }

    std::unique_ptr<ScratchDir> scratch_;
    std::unique_ptr<ResultsService> results_;
    std::unique_ptr<ResultsWindow> dialog;
    QLineEdit* box = nullptr;
};

struct NameCase {
    const char* what;
    void (NameBoxTest::*enter)(const QString&);
    QString before;  // in the box already
    int cursor;      // where the text goes in
    QString entered;
    QString shown;       // in the box and on the row
    const char* stored;  // the field, in hex
};

TEST_F(NameBoxTest, TakesWhatTheFileKeepsHoweverTheNameComesIn) {
    const NameCase cases[] = {
        {"six full-width characters typed", &NameBoxTest::Type, QString(), 0,
         QStringLiteral("やまだたろうです"), QStringLiteral("やまだたろ"), "82e282dc82be82bd82eb"},
        {"eleven half-width letters typed", &NameBoxTest::Type, QString(), 0,
         QStringLiteral("abcdefghijk"), QStringLiteral("abcdefghij"), "6162636465666768696a"},
        {"mixed widths typed, by their bytes", &NameBoxTest::Type, QString(), 0,
         QStringLiteral("abcあいうえd"), QStringLiteral("abcあいうd"), "61626382a082a282a464"},
        {"a long word from the input method", &NameBoxTest::Commit, QString(), 0,
         QStringLiteral("やまだたろうです"), QStringLiteral("やまだたろ"), "82e282dc82be82bd82eb"},
        {"a long text pasted keeps what fits", &NameBoxTest::Paste, QString(), 0,
         QStringLiteral("やまだたろうです"), QStringLiteral("やまだたろ"), "82e282dc82be82bd82eb"},
        {"pasted between, the name around it stays", &NameBoxTest::Paste, QStringLiteral("ab"), 1,
         QStringLiteral("あいうえお"), QStringLiteral("aあいうえb"), "6182a082a282a482a662"},
        {"typed into a full box, nothing more", &NameBoxTest::Type, QStringLiteral("あいうえお"), 2,
         QStringLiteral("x"), QStringLiteral("あいうえお"), "82a082a282a482a682a8"},
    };
    for (const NameCase& e : cases) {
        SCOPED_TRACE(e.what);
        Open();
        box->setText(e.before);
        box->setCursorPosition(e.cursor);
        (this->*e.enter)(e.entered);
        EXPECT_EQ(box->text(), e.shown);
        EXPECT_EQ(Row(), e.shown) << "the row shows the name as it will be kept";
        EXPECT_EQ(Hex(Stored()), Hex(QByteArray::fromHex(e.stored)));
    }
}

// Tab, newline, escape, NUL, delete and the C1 controls break the list for every player
// who reads the file: the box drops them.
TEST_F(NameBoxTest, DropsControlCharactersTypedOrPasted) {
    const QString withControls =
        QStringLiteral("A\tB\nC\x1b") + QChar(0) + QStringLiteral("D\x7f\u0085E\u009F\r");
    for (auto enter : {&NameBoxTest::Commit, &NameBoxTest::Paste}) {
        Open();
        (this->*enter)(withControls);
        EXPECT_EQ(box->text(), QStringLiteral("ABCDE"));
        EXPECT_EQ(Hex(Stored()), Hex(QByteArray("ABCDE     ")));
    }
    // A key whose text is a control character.
    Open();
    Type(QStringLiteral("A\x7f\u0085B"));
    EXPECT_EQ(box->text(), QStringLiteral("AB"));
}

// Names stored raw by an earlier game show their control characters as blanks.
TEST_F(NameBoxTest, ControlCharactersInTheFileShowAsBlanks) {
    QByteArray bytes = EmptyPlaces();
    bytes.replace(Entry(kCategory, 0) * 12, 12,
                  Record("A\tB\nC\x1b"
                         "D\x7f",
                         100));
    Open(bytes, 200);  // the second place: the first row shows the stored name
    EXPECT_EQ(Row(), QStringLiteral("A B C D   "));
}

}  // namespace
