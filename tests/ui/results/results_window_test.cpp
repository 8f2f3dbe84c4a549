// The results window on the offscreen platform: what it shows, where a result goes, what
// Back, Enter, Clear and the close control write.
#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <array>
#include <functional>
#include <memory>

#include "core/board/module1.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/support/file_size_limit.h"
#include "tests/ui/modal_answerer.h"
#include "ui/results/results_window.h"

namespace {

using Five = std::array<const char*, 5>;
using Three = std::array<const char*, 3>;

constexpr int kCategory = 7;  // level 3 "中級", expression form 2 "2x×3"
const QString kPlaceholder = QStringLiteral("ここです！");

// Category 7 holds A..E at 100..500 seconds; every other place is empty.
QByteArray FiveTimesFile() {
    QByteArray bytes = EmptyPlaces();
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int p = 0; p < 5; ++p)
        bytes.replace(Entry(kCategory, p) * 12, 12, Record(names[p], 100 * (p + 1)));
    return bytes;
}

// Answers the next modal box once it is up, remembering what it showed.
class QuestionAnswerer {
  public:
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    explicit QuestionAnswerer(QMessageBox::StandardButton answer) {
        QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            poll_.stop();
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                    box->standardButton(box->defaultButton())};
            answered = true;
            box->button(answer)->click();
        });
        poll_.start(5);
    }

    bool answered = false;
    Seen seen;

  private:
    QTimer poll_;
};

void PressButton(Form3& form, const char* name) {
    auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

class Form3Test : public testing::Test {
  protected:
    void SetUp() override {
        module1_.level = 3;
        module1_.expressionForm = 2;
    }

    std::unique_ptr<Form3> Open(Int16 resultSeconds) {
        module1_.resultSeconds = resultSeconds;
        return std::make_unique<Form3>(module1_, Path());
    }

    QString Path() const { return scratch_.Path(); }

    template <typename W = QLabel>
    static W* Find(const Form3& form, const QString& name) {
        W* widget = form.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QString Text(const Form3& form, const QString& name) { return Find(form, name)->text(); }
    static QString Row(const Form3& form, const char* array, int k) {
        return Text(form, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k));
    }
    static bool NameEntryShown(const Form3& form) {
        return !Find(form, "Label6")->isHidden() && !Find<QLineEdit>(form, "Text1")->isHidden();
    }
    static void PressBack(Form3& form) { PressButton(form, "Command1"); }

    ScratchDir scratch_;
    Module1 module1_;
};

TEST_F(Form3Test, NewFileListOnly) {
    module1_.level = 2;
    module1_.expressionForm = 0;
    auto form = Open(0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("結果一覧"));
    EXPECT_EQ(form->size(), QSize(272, 418));
    EXPECT_EQ(Text(*form, "kyub"), QStringLiteral("初級"));
    EXPECT_EQ(Text(*form, "enz0"), QStringLiteral("-3x+2x"));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*form, "jyun", k), QStringLiteral(" %1").arg(k + 1));
        EXPECT_EQ(Row(*form, "namae", k), QString());
        EXPECT_EQ(Row(*form, "jikan", k), QStringLiteral("1:00:00"));
    }
    Three personalPlaces = {"１", " 2", " 3"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Row(*form, "jyun1", k), QString::fromUtf8(personalPlaces[k]));
        EXPECT_EQ(Row(*form, "jikan1", k), QStringLiteral("1:00:00"));
    }
    EXPECT_EQ(Text(*form, "jikan9"), QStringLiteral("0:00:00"));
    EXPECT_FALSE(NameEntryShown(*form));
    EXPECT_EQ(QFileInfo(Path()).size(), 0) << "loading creates an empty file";

    PressBack(*form);
    EXPECT_FALSE(form->HoldsRankingFile());
    EXPECT_EQ(QFileInfo(Path()).size(), 0) << "Back without a result writes nothing";
}

TEST_F(Form3Test, RowsAreCopiesOfMemberZeroThirtyPixelsApart) {
    auto form = Open(0);
    for (auto [array, count] :
         {std::pair{"jyun", 5}, {"namae", 5}, {"jikan", 5}, {"jyun1", 3}, {"jikan1", 3}}) {
        QLabel* member0 = Find(*form, QStringLiteral("%1_0").arg(array));
        for (int k = 1; k < count; ++k) {
            QLabel* copy = Find(*form, QStringLiteral("%1_%2").arg(array).arg(k));
            EXPECT_EQ(copy->geometry(), member0->geometry().translated(0, 30 * k)) << array << k;
            EXPECT_EQ(copy->font(), member0->font()) << array << k;
            EXPECT_EQ(copy->alignment(), member0->alignment()) << array << k;
            EXPECT_FALSE(copy->isHidden()) << array << k;
        }
    }
    // Designed in twips: namae(0) at 960, 1200; 1692 × 372.
    EXPECT_EQ(Find(*form, "namae_0")->geometry(), QRect(64, 80, 113, 25));
    EXPECT_EQ(Find(*form, "Label1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(128, 255, 128));
    EXPECT_EQ(Find<QLineEdit>(*form, "Text1")->palette().color(QPalette::Base),
              QColor(128, 128, 255));
}

struct PlaceCase {
    const char* what;
    Int16 result;
    int place;  // 1..5, 0 for none
    Five names;
    Five times;
    Three personal;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.what;
}

class Form3PlaceTest : public Form3Test, public testing::WithParamInterface<PlaceCase> {};

TEST_P(Form3PlaceTest, ResultGoesAheadOfAnEqualTimeInBothLists) {
    const PlaceCase& c = GetParam();
    WriteBytes(Path(), FiveTimesFile());
    module1_.personalBest[kCategory][0] = 100;
    module1_.personalBest[kCategory][1] = 300;
    auto form = Open(c.result);

    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*form, "namae", k).trimmed(), QString::fromUtf8(c.names[k])) << c.what << k;
        EXPECT_EQ(Row(*form, "jikan", k), QString::fromUtf8(c.times[k])) << c.what << k;
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Row(*form, "jikan1", k), QString::fromUtf8(c.personal[k])) << c.what << k;
    EXPECT_EQ(NameEntryShown(*form), c.place != 0) << c.what;
    EXPECT_EQ(module1_.searchUsed, c.place == 0 ? 1 : 0) << c.what;
    if (c.place != 0) {
        EXPECT_EQ(Text(*form, "Label6"),
                  QStringLiteral(" %1番です。名前を入力して下さい。").arg(c.place));
    }

    // Back with the box left empty stores an empty name, never the placeholder; a result
    // without a place writes nothing.
    PressBack(*form);
    QByteArray expected = FiveTimesFile();
    if (c.place != 0) {
        for (int k = 0; k < 5; ++k) {
            QByteArray name = k + 1 == c.place ? QByteArray() : QByteArray(c.names[k]);
            int seconds = QString::fromUtf8(c.times[k]).section(':', 1, 1).toInt() * 60 +
                          QString::fromUtf8(c.times[k]).section(':', 2, 2).toInt();
            expected.replace(Entry(kCategory, k) * 12, 12, Record(name, seconds));
        }
    }
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Results, Form3PlaceTest,
    testing::Values(PlaceCase{"equal to place 3",
                              300,
                              3,
                              {"A", "B", "ここです！", "C", "D"},
                              {"0:01:40", "0:03:20", "0:05:00", "0:05:00", "0:06:40"},
                              {"0:01:40", "0:05:00", "0:05:00"}},
                    PlaceCase{"fastest moves all four down",
                              50,
                              1,
                              {"ここです！", "A", "B", "C", "D"},
                              {"0:00:50", "0:01:40", "0:03:20", "0:05:00", "0:06:40"},
                              {"0:00:50", "0:01:40", "0:05:00"}},
                    PlaceCase{"equal to place 5 replaces it",
                              500,
                              5,
                              {"A", "B", "C", "D", "ここです！"},
                              {"0:01:40", "0:03:20", "0:05:00", "0:06:40", "0:08:20"},
                              {"0:01:40", "0:05:00", "0:08:20"}},
                    PlaceCase{"slower than all five still enters the personal list",
                              501,
                              0,
                              {"A", "B", "C", "D", "E"},
                              {"0:01:40", "0:03:20", "0:05:00", "0:06:40", "0:08:20"},
                              {"0:01:40", "0:05:00", "0:08:21"}}));

TEST_F(Form3Test, AfterSearchNeitherListChangesAndBackWritesNothing) {
    WriteBytes(Path(), FiveTimesFile());
    module1_.searchUsed = 1;
    auto form = Open(65);
    EXPECT_EQ(Text(*form, "jikan9"), QStringLiteral("0:01:05"));
    EXPECT_EQ(Row(*form, "jikan", 0), QStringLiteral("0:01:40"));
    EXPECT_EQ(Row(*form, "jikan1", 0), QStringLiteral("1:00:00"));
    EXPECT_EQ(module1_.personalBest[kCategory][0], 3600);
    EXPECT_FALSE(NameEntryShown(*form));
    PressBack(*form);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(FiveTimesFile()));
}

TEST_F(Form3Test, TypedNameShowsLiveAndEnterSavesAndCloses) {
    WriteBytes(Path(), FiveTimesFile());
    auto form = Open(250);  // place 3
    form->show();
    auto* text1 = Find<QLineEdit>(*form, "Text1");
    EXPECT_EQ(Row(*form, "namae", 2), kPlaceholder);
    QStringList shown;
    for (QChar c : QStringLiteral("Ken")) {
        QTest::keyClicks(text1, QString(c));
        shown << Row(*form, "namae", 2);
    }
    EXPECT_EQ(shown, (QStringList{"K", "Ke", "Ken"}));

    QSignalSpy finished(form.get(), &QDialog::finished);
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->HoldsRankingFile());

    QByteArray expected = FiveTimesFile();
    expected.replace(Entry(kCategory, 2) * 12, 36,
                     Record("Ken", 250) + Record("C", 300) + Record("D", 400));
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected));

    // The next opening reads the file again and shows the name in its place.
    auto list = Open(0);
    EXPECT_EQ(Row(*list, "namae", 2), QStringLiteral("Ken       "));
    EXPECT_EQ(Row(*list, "jikan", 2), QStringLiteral("0:04:10"));
}

TEST_F(Form3Test, NamesAreNeverReadAsMarkup) {
    QByteArray bytes = EmptyPlaces();
    bytes.replace(Entry(kCategory, 0) * 12, 12, Record("<b>x</b>", 100));
    WriteBytes(Path(), bytes);
    auto form = Open(200);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Find(*form, QStringLiteral("namae_%1").arg(k))->textFormat(), Qt::PlainText);
    EXPECT_EQ(Row(*form, "namae", 0), QStringLiteral("<b>x</b>  "));
    Find<QLineEdit>(*form, "Text1")->setText(QStringLiteral("<i>y</i>"));
    EXPECT_EQ(Row(*form, "namae", 1), QStringLiteral("<i>y</i>"));
}

TEST_F(Form3Test, ClearAsksFirstWithCancelAsTheDefault) {
    auto form = Open(0);
    form->show();
    QuestionAnswerer answer(QMessageBox::Cancel);
    Find<QPushButton>(*form, "Command2")->click();

    ASSERT_TRUE(answer.answered);
    EXPECT_EQ(answer.seen.title, QStringLiteral("確認"));
    EXPECT_EQ(answer.seen.text, QStringLiteral("成績一覧の名前と時間を消去しますか？"));
    EXPECT_EQ(answer.seen.icon, QMessageBox::Question);
    EXPECT_EQ(answer.seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(answer.seen.defaultButton, QMessageBox::Cancel);
    EXPECT_FALSE(form->isVisible()) << "Cancel closes the window too";
}

TEST_F(Form3Test, ClearWithOkEmptiesEveryCategory) {
    QByteArray bytes = Record("full", 77).repeated(75);
    WriteBytes(Path(), bytes);
    module1_.personalBest[3][1] = 99;
    auto form = Open(0);
    form->show();
    QuestionAnswerer answer(QMessageBox::Ok);
    Find<QPushButton>(*form, "Command2")->click();
    ASSERT_TRUE(answer.answered);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(ClearedPlaces()));
    EXPECT_EQ(module1_.personalBest[3][1], 99) << "the personal list is not the file's";
    auto list = Open(0);
    EXPECT_EQ(Row(*list, "jikan", 0), QStringLiteral("1:00:00"));
}

// The ways of leaving the window other than Clear with OK.
struct WayOut {
    const char* what;
    std::function<void(Form3& form)> leave;
};

void PrintTo(const WayOut& w, std::ostream* os) {
    *os << w.what;
}

class Form3WayOutTest : public Form3Test, public testing::WithParamInterface<WayOut> {
  protected:
    void Leave(Form3& form) {
        QSignalSpy finished(&form, &QDialog::finished);
        GetParam().leave(form);
        EXPECT_EQ(finished.count(), 1) << GetParam().what;
        EXPECT_FALSE(form.isVisible()) << GetParam().what;
        EXPECT_FALSE(form.HoldsRankingFile()) << GetParam().what;
    }
};

TEST_P(Form3WayOutTest, KeepsAResultPlacedInThisShowing) {
    WriteBytes(Path(), FiveTimesFile());
    auto form = Open(250);  // place 3
    form->show();
    QTest::keyClicks(Find<QLineEdit>(*form, "Text1"), QStringLiteral("Ken"));
    Leave(*form);
    QByteArray expected = FiveTimesFile();
    expected.replace(Entry(kCategory, 2) * 12, 36,
                     Record("Ken", 250) + Record("C", 300) + Record("D", 400));
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected)) << GetParam().what;
    EXPECT_EQ(module1_.personalBest[kCategory][0], 250);
}

TEST_P(Form3WayOutTest, WritesNothingWithoutAPlacedResult) {
    WriteBytes(Path(), FiveTimesFile());
    auto form = Open(0);
    form->show();
    Leave(*form);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(FiveTimesFile())) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Form3WayOutTest,
    testing::Values(WayOut{"Back", [](Form3& form) { PressButton(form, "Command1"); }},
                    WayOut{"Clear, then Cancel",
                           [](Form3& form) {
                               QuestionAnswerer answer(QMessageBox::Cancel);
                               PressButton(form, "Command2");
                               EXPECT_TRUE(answer.answered);
                           }},
                    // As the window system sends it, not a call of the window's own close().
                    WayOut{"the frame's close control", [](Form3& form) {
                               QCloseEvent close;
                               QCoreApplication::sendEvent(form.windowHandle(), &close);
                           }}));

// Two windows on one file, each loaded before either saves: every result ends in the file,
// placed against what the file holds when it is saved.
struct TwoGamesCase {
    const char* what;
    Int16 first, second;
    Five names;
    Five times;
};

void PrintTo(const TwoGamesCase& c, std::ostream* os) {
    *os << c.what;
}

class Form3TwoGamesTest : public Form3Test, public testing::WithParamInterface<TwoGamesCase> {};

TEST_P(Form3TwoGamesTest, NeitherOverwritesTheOthersResult) {
    const TwoGamesCase& c = GetParam();
    WriteBytes(Path(), FiveTimesFile());
    auto first = Open(c.first);
    Module1 otherGame;
    otherGame.level = module1_.level;
    otherGame.expressionForm = module1_.expressionForm;
    otherGame.resultSeconds = c.second;
    Form3 second(otherGame, Path());
    ASSERT_TRUE(NameEntryShown(*first) && NameEntryShown(second)) << c.what;

    Find<QLineEdit>(*first, "Text1")->setText(QStringLiteral("P"));
    PressButton(*first, "Command1");
    Find<QLineEdit>(second, "Text1")->setText(QStringLiteral("Q"));
    PressButton(second, "Command1");

    auto list = Open(0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*list, "namae", k).trimmed(), QString::fromUtf8(c.names[k])) << c.what << k;
        EXPECT_EQ(Row(*list, "jikan", k), QString::fromUtf8(c.times[k])) << c.what << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Form3TwoGamesTest,
    testing::Values(TwoGamesCase{"the second places ahead of the first",
                                 250,
                                 150,
                                 {"A", "Q", "B", "P", "C"},
                                 {"0:01:40", "0:02:30", "0:03:20", "0:04:10", "0:05:00"}},
                    TwoGamesCase{"the second now places lower than it saw",
                                 150,
                                 250,
                                 {"A", "P", "B", "Q", "C"},
                                 {"0:01:40", "0:02:30", "0:03:20", "0:04:10", "0:05:00"}},
                    TwoGamesCase{"the second no longer places at all",
                                 50,
                                 500,
                                 {"P", "A", "B", "C", "D"},
                                 {"0:00:50", "0:01:40", "0:03:20", "0:05:00", "0:06:40"}}));

// Escape leaves as Back does, from the name box or from a button, shown modally after a
// clear or as the list: the name typed so far is kept with the placed result.
TEST_F(Form3Test, EscapeLeavesAsBackDoesKeepingThePlacedResult) {
    struct Case {
        const char* what;
        Int16 result;
        bool modal;
        const char* focus;
    };
    const Case cases[] = {
        {"the list", 0, false, "Command1"},
        {"a place won, Escape in the name box", 250, false, "Text1"},
        {"a place won, Escape on Back", 250, false, "Command1"},
        {"a place won, shown modally", 250, true, "Text1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path(), FiveTimesFile());
        auto form = Open(c.result);
        auto* text1 = Find<QLineEdit>(*form, "Text1");
        auto* focus = form->findChild<QWidget*>(QLatin1String(c.focus));
        bool shownAfterEscape = true;
        QByteArray placed;
        auto typeAndLeave = [&] {
            if (c.result > 0)
                QTest::keyClicks(text1, QStringLiteral("Ken"));
            QTest::keyClick(focus, Qt::Key_Escape);
            shownAfterEscape = form->isVisible();
            placed = ReadBytes(Path()).mid(Entry(kCategory, 2) * 12, 12);
            form->close();  // a modal showing left open would never return
        };
        if (c.modal) {
            QTimer::singleShot(0, form.get(), typeAndLeave);
            form->exec();
        } else {
            form->show();
            typeAndLeave();
        }
        EXPECT_FALSE(shownAfterEscape);
        EXPECT_EQ(Hex(placed), Hex(c.result > 0 ? Record("Ken", 250) : Record("C", 300)));
    }
}

TEST_F(Form3Test, FocusIsOnTheNameBoxOnlyWhenAPlaceWasWon) {
    for (Int16 result : {Int16(0), Int16(250)}) {
        auto form = Open(result);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(QApplication::focusWidget()->objectName(),
                  result == 0 ? QStringLiteral("Command1") : QStringLiteral("Text1"));
        form->close();
    }
}

TEST_F(Form3Test, ModalShowingEndsWithEnter) {
    auto form = Open(250);
    QTimer::singleShot(0, form.get(), [&form] {
        ASSERT_EQ(QApplication::activeModalWidget(), form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus, form->findChild<QLineEdit*>("Text1"));
        QTest::keyClicks(focus, "Mio");
        QTest::keyClick(focus, Qt::Key_Enter);
    });
    form->exec();
    EXPECT_EQ(Hex(ReadBytes(Path()).mid(Entry(kCategory, 0) * 12, 12)), Hex(Record("Mio", 250)));
}

TEST_F(Form3Test, DamagedNegativeTimeShowsAsNoTimeAndCanBeBeaten) {
    QByteArray bytes = EmptyPlaces();
    bytes.replace(Entry(kCategory, 0) * 12, 12, Record("X", -1));
    WriteBytes(Path(), bytes);
    auto form = Open(3000);
    EXPECT_EQ(Row(*form, "jikan", 1), QStringLiteral("1:00:00"));
    EXPECT_EQ(Row(*form, "namae", 1), QStringLiteral("X         ")) << "the name stays";
    ASSERT_TRUE(NameEntryShown(*form));
    EXPECT_EQ(Text(*form, "Label6"), QStringLiteral(" 1番です。名前を入力して下さい。"));
    Find<QLineEdit>(*form, "Text1")->setText(QStringLiteral("Y"));
    PressBack(*form);
    EXPECT_EQ(Hex(ReadBytes(Path()).mid(Entry(kCategory, 0) * 12, 24)),
              Hex(Record("Y", 3000) + Record("X", 3600)));
}

TEST_F(Form3Test, PracticeLevelListsNothingAndTouchesNothing) {
    module1_.level = 1;
    module1_.expressionForm = 4;
    WriteBytes(Path(), FiveTimesFile());
    PersonalBest before = module1_.personalBest;
    auto form = Open(30);  // never sent by the game; must not reach any table either
    EXPECT_EQ(Text(*form, "kyub"), QStringLiteral("練習"));
    EXPECT_EQ(Text(*form, "enz0"), QStringLiteral("すべて"));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*form, "namae", k), QString());
        EXPECT_EQ(Row(*form, "jikan", k), QString());
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Row(*form, "jikan1", k), QString());
    EXPECT_FALSE(NameEntryShown(*form));
    EXPECT_EQ(module1_.searchUsed, 0);
    PressBack(*form);
    EXPECT_TRUE(module1_.personalBest == before);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(FiveTimesFile()));
}

// A save that cannot keep the result: the player is told once, with the reason, while the
// rows still show the name as typed; the file is left as it was.
struct NotKeptCase {
    const char* what;
    std::function<void(const QString& path)> setUp;
    rlim_t fileSizeLimit;  // while saving
    const char* reason;
};

void PrintTo(const NotKeptCase& c, std::ostream* os) {
    *os << c.what;
}

class Form3NotKeptTest : public Form3Test, public testing::WithParamInterface<NotKeptCase> {};

TEST_P(Form3NotKeptTest, IsToldOnceWithTheReasonAndTheRowsStayAsTyped) {
    const NotKeptCase& c = GetParam();
    c.setUp(Path());
    const bool regular = QFileInfo(Path()).isFile();
    const QByteArray before = regular ? ReadBytes(Path()) : QByteArray();
    auto form = Open(250);
    form->show();
    ASSERT_TRUE(NameEntryShown(*form)) << c.what;
    const int row = Find(*form, "Label6")->text().mid(1, 1).toInt() - 1;
    QTest::keyClicks(Find<QLineEdit>(*form, "Text1"), QStringLiteral("Ken"));

    ModalAnswerer answerer;
    QStringList rowsWhileTold;
    answerer.whileOpen = [&](QWidget&) {
        EXPECT_TRUE(form->isVisible()) << "the box stands over the window";
        for (int k = 0; k < 5; ++k)
            rowsWhileTold << Row(*form, "namae", k).trimmed();
    };
    {
        FileSizeLimit limit(c.fileSizeLimit);
        QTest::keyClick(Find<QLineEdit>(*form, "Text1"), Qt::Key_Return);
    }
    EXPECT_FALSE(form->isVisible());
    form->close();  // another way out afterwards tells nothing more
    ASSERT_EQ(answerer.seen.size(), 1u) << c.what;
    EXPECT_EQ(answerer.seen[0].className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("成績一覧"));
    EXPECT_EQ(answerer.seen[0].text,
              QStringLiteral("記録を保存できませんでした。\n") + QString::fromUtf8(c.reason));
    EXPECT_EQ(answerer.seen[0].buttonCount, 1);
    ASSERT_EQ(rowsWhileTold.size(), 5);
    EXPECT_EQ(rowsWhileTold[row], QStringLiteral("Ken")) << c.what;
    if (regular) {
        EXPECT_EQ(Hex(ReadBytes(Path())), Hex(before)) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, Form3NotKeptTest,
    testing::Values(NotKeptCase{"a file made read-only",
                                [](const QString& path) {
                                    WriteBytes(path, FiveTimesFile());
                                    QFile::setPermissions(path, QFile::ReadOwner);
                                },
                                RLIM_INFINITY, "ファイルに書き込めません。"},
                    NotKeptCase{"a pipe in the file's place",
                                [](const QString& path) {
                                    mkfifo(QFile::encodeName(path).constData(), 0666);
                                },
                                RLIM_INFINITY, "成績のファイルが普通のファイルではありません。"},
                    NotKeptCase{"a disk without room for the records",
                                [](const QString& path) { WriteBytes(path, {}); }, 400,
                                "ディスクがいっぱいです。"}));

// Reading is never reported: a ranking that cannot be read opens as an empty list, at once.
TEST_F(Form3Test, AnUnusableRankingListsEmptyPlacesWithoutAWord) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Path()).constData(), 0666), 0);
    ModalAnswerer answerer;
    auto form = Open(0);
    form->show();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Row(*form, "jikan", k), QStringLiteral("1:00:00"));
    PressBack(*form);
    QTest::qWait(20);
    EXPECT_TRUE(answerer.seen.empty());
}

}  // namespace
