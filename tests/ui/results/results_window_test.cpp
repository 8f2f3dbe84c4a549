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

#include "play/results/results_service.h"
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

void PressButton(ResultsWindow& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

class ResultsWindowTest : public testing::Test {
  protected:
    // The window after a cleared game of game_'s level and form (3 and 2 unless a test
    // changes them), ranked unless a test says why not; 0 seconds open the ranking list.
    std::unique_ptr<ResultsWindow> Open(Int16 resultSeconds) {
        if (resultSeconds == 0)
            return std::make_unique<ResultsWindow>(
                results_.ShowList(game_.level, game_.form, game_.boardNumber));
        game_.seconds = resultSeconds;
        return std::make_unique<ResultsWindow>(results_.ShowResult(game_));
    }
    PersonalBest& Bests() { return results_.PersonalBests(); }

    QString Path() const { return scratch_.Path(); }

    template <typename W = QLabel>
    static W* Find(const ResultsWindow& dialog, const QString& name) {
        W* widget = dialog.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QString Text(const ResultsWindow& dialog, const QString& name) {
        return Find(dialog, name)->text();
    }
    static QString Row(const ResultsWindow& dialog, const char* array, int k) {
        return Text(dialog, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k));
    }
    static bool NameEntryShown(const ResultsWindow& dialog) {
        return !Find(dialog, "namePrompt")->isHidden() &&
               !Find<QLineEdit>(dialog, "nameBox")->isHidden();
    }
    static void PressBack(ResultsWindow& dialog) { PressButton(dialog, "backButton"); }

    ScratchDir scratch_;
    ResultsService results_{scratch_.Path()};
    ClearedGame game_{0, 0, 3, 2, std::nullopt};
};

TEST_F(ResultsWindowTest, NewFileListOnly) {
    game_.level = 2;
    game_.form = 0;
    auto dialog = Open(0);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("結果一覧"));
    EXPECT_EQ(dialog->size(), QSize(272, 418));
    EXPECT_EQ(Text(*dialog, "levelLabel"), QStringLiteral("初級"));
    EXPECT_EQ(Text(*dialog, "formLabel"), QStringLiteral("-3x+2x"));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*dialog, "place", k), QStringLiteral(" %1").arg(k + 1));
        EXPECT_EQ(Row(*dialog, "name", k), QString());
        EXPECT_EQ(Row(*dialog, "time", k), QStringLiteral("1:00:00"));
    }
    Three personalPlaces = {"１", " 2", " 3"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Row(*dialog, "ownPlace", k), QString::fromUtf8(personalPlaces[k]));
        EXPECT_EQ(Row(*dialog, "ownTime", k), QStringLiteral("1:00:00"));
    }
    EXPECT_EQ(Text(*dialog, "resultTime"), QStringLiteral("0:00:00"));
    EXPECT_FALSE(NameEntryShown(*dialog));
    EXPECT_EQ(QFileInfo(Path()).size(), 0) << "loading creates an empty file";

    PressBack(*dialog);
    EXPECT_FALSE(dialog->HoldsRankingFile());
    EXPECT_EQ(QFileInfo(Path()).size(), 0) << "Back without a result writes nothing";
}

TEST_F(ResultsWindowTest, RowsAreCopiesOfMemberZeroThirtyPixelsApart) {
    auto dialog = Open(0);
    for (auto [array, count] :
         {std::pair{"place", 5}, {"name", 5}, {"time", 5}, {"ownPlace", 3}, {"ownTime", 3}}) {
        QLabel* member0 = Find(*dialog, QStringLiteral("%1_0").arg(array));
        for (int k = 1; k < count; ++k) {
            QLabel* copy = Find(*dialog, QStringLiteral("%1_%2").arg(array).arg(k));
            EXPECT_EQ(copy->geometry(), member0->geometry().translated(0, 30 * k)) << array << k;
            EXPECT_EQ(copy->font(), member0->font()) << array << k;
            EXPECT_EQ(copy->alignment(), member0->alignment()) << array << k;
            EXPECT_FALSE(copy->isHidden()) << array << k;
        }
    }
    // Designed in twips: names(0) at 960, 1200; 1692 × 372.
    EXPECT_EQ(Find(*dialog, "name_0")->geometry(), QRect(64, 80, 113, 25));
    EXPECT_EQ(Find(*dialog, "title")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(128, 255, 128));
    EXPECT_EQ(Find<QLineEdit>(*dialog, "nameBox")->palette().color(QPalette::Base),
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

class ResultsWindowPlaceTest : public ResultsWindowTest,
                               public testing::WithParamInterface<PlaceCase> {};

TEST_P(ResultsWindowPlaceTest, ResultGoesAheadOfAnEqualTimeInBothLists) {
    const PlaceCase& c = GetParam();
    WriteBytes(Path(), FiveTimesFile());
    Bests()[kCategory][0] = 100;
    Bests()[kCategory][1] = 300;
    auto dialog = Open(c.result);

    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*dialog, "name", k).trimmed(), QString::fromUtf8(c.names[k])) << c.what << k;
        EXPECT_EQ(Row(*dialog, "time", k), QString::fromUtf8(c.times[k])) << c.what << k;
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Row(*dialog, "ownTime", k), QString::fromUtf8(c.personal[k])) << c.what << k;
    EXPECT_EQ(NameEntryShown(*dialog), c.place != 0) << c.what;
    EXPECT_EQ(dialog->ResultPlaced(), c.place != 0) << c.what;
    if (c.place != 0) {
        EXPECT_EQ(Text(*dialog, "namePrompt"),
                  QStringLiteral(" %1番です。名前を入力して下さい。").arg(c.place));
    }

    // Back with the box left empty stores an empty name, never the placeholder; a result
    // without a place writes nothing.
    PressBack(*dialog);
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
    Results, ResultsWindowPlaceTest,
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

TEST_F(ResultsWindowTest, AfterSearchNeitherListChangesAndBackWritesNothing) {
    WriteBytes(Path(), FiveTimesFile());
    game_.unranked = UnrankedReason::Hint;
    auto dialog = Open(65);
    EXPECT_EQ(Text(*dialog, "resultTime"), QStringLiteral("0:01:05"));
    EXPECT_EQ(Row(*dialog, "time", 0), QStringLiteral("0:01:40"));
    EXPECT_EQ(Row(*dialog, "ownTime", 0), QStringLiteral("1:00:00"));
    EXPECT_EQ(Bests()[kCategory][0], 3600);
    EXPECT_FALSE(NameEntryShown(*dialog));
    PressBack(*dialog);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(FiveTimesFile()));
}

TEST_F(ResultsWindowTest, TypedNameShowsLiveAndEnterSavesAndCloses) {
    WriteBytes(Path(), FiveTimesFile());
    auto dialog = Open(250);  // place 3
    dialog->show();
    auto* text1 = Find<QLineEdit>(*dialog, "nameBox");
    EXPECT_EQ(Row(*dialog, "name", 2), kPlaceholder);
    QStringList shown;
    for (QChar c : QStringLiteral("Ken")) {
        QTest::keyClicks(text1, QString(c));
        shown << Row(*dialog, "name", 2);
    }
    EXPECT_EQ(shown, (QStringList{"K", "Ke", "Ken"}));

    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->HoldsRankingFile());

    QByteArray expected = FiveTimesFile();
    expected.replace(Entry(kCategory, 2) * 12, 36,
                     Record("Ken", 250) + Record("C", 300) + Record("D", 400));
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(expected));

    // The next opening reads the file again and shows the name in its place.
    auto list = Open(0);
    EXPECT_EQ(Row(*list, "name", 2), QStringLiteral("Ken       "));
    EXPECT_EQ(Row(*list, "time", 2), QStringLiteral("0:04:10"));
}

TEST_F(ResultsWindowTest, NamesAreNeverReadAsMarkup) {
    QByteArray bytes = EmptyPlaces();
    bytes.replace(Entry(kCategory, 0) * 12, 12, Record("<b>x</b>", 100));
    WriteBytes(Path(), bytes);
    auto dialog = Open(200);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Find(*dialog, QStringLiteral("name_%1").arg(k))->textFormat(), Qt::PlainText);
    EXPECT_EQ(Row(*dialog, "name", 0), QStringLiteral("<b>x</b>  "));
    Find<QLineEdit>(*dialog, "nameBox")->setText(QStringLiteral("<i>y</i>"));
    EXPECT_EQ(Row(*dialog, "name", 1), QStringLiteral("<i>y</i>"));
}

TEST_F(ResultsWindowTest, ClearAsksFirstWithCancelAsTheDefault) {
    auto dialog = Open(0);
    dialog->show();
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
    QByteArray bytes = Record("full", 77).repeated(75);
    WriteBytes(Path(), bytes);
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
    std::function<void(ResultsWindow& dialog)> leave;
};

void PrintTo(const WayOut& w, std::ostream* os) {
    *os << w.what;
}

class ResultsWindowWayOutTest : public ResultsWindowTest,
                                public testing::WithParamInterface<WayOut> {
  protected:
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
    EXPECT_EQ(Bests()[kCategory][0], 250);
}

TEST_P(ResultsWindowWayOutTest, WritesNothingWithoutAPlacedResult) {
    WriteBytes(Path(), FiveTimesFile());
    auto dialog = Open(0);
    dialog->show();
    Leave(*dialog);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(FiveTimesFile())) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ResultsWindowWayOutTest,
    testing::Values(WayOut{"Back",
                           [](ResultsWindow& dialog) { PressButton(dialog, "backButton"); }},
                    WayOut{"Clear, then Cancel",
                           [](ResultsWindow& dialog) {
                               QuestionAnswerer answer(QMessageBox::Cancel);
                               PressButton(dialog, "clearButton");
                               EXPECT_TRUE(answer.answered);
                           }},
                    // As the window system sends it, not a call of the window's own close().
                    WayOut{"the frame's close control", [](ResultsWindow& dialog) {
                               QCloseEvent close;
                               QCoreApplication::sendEvent(dialog.windowHandle(), &close);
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

class ResultsWindowTwoGamesTest : public ResultsWindowTest,
                                  public testing::WithParamInterface<TwoGamesCase> {};

TEST_P(ResultsWindowTwoGamesTest, NeitherOverwritesTheOthersResult) {
    const TwoGamesCase& c = GetParam();
    WriteBytes(Path(), FiveTimesFile());
    auto first = Open(c.first);
    ResultsService otherGame(Path());
    ClearedGame other = game_;
    other.seconds = c.second;
    ResultsWindow second(otherGame.ShowResult(other));
    ASSERT_TRUE(NameEntryShown(*first) && NameEntryShown(second)) << c.what;

    Find<QLineEdit>(*first, "nameBox")->setText(QStringLiteral("P"));
    PressButton(*first, "backButton");
    Find<QLineEdit>(second, "nameBox")->setText(QStringLiteral("Q"));
    PressButton(second, "backButton");

    auto list = Open(0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*list, "name", k).trimmed(), QString::fromUtf8(c.names[k])) << c.what << k;
        EXPECT_EQ(Row(*list, "time", k), QString::fromUtf8(c.times[k])) << c.what << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ResultsWindowTwoGamesTest,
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
        WriteBytes(Path(), FiveTimesFile());
        auto dialog = Open(c.result);
        auto* text1 = Find<QLineEdit>(*dialog, "nameBox");
        auto* focus = dialog->findChild<QWidget*>(QLatin1String(c.focus));
        bool shownAfterEscape = true;
        QByteArray placed;
        auto typeAndLeave = [&] {
            if (c.result > 0)
                QTest::keyClicks(text1, QStringLiteral("Ken"));
            QTest::keyClick(focus, Qt::Key_Escape);
            shownAfterEscape = dialog->isVisible();
            placed = ReadBytes(Path()).mid(Entry(kCategory, 2) * 12, 12);
            dialog->close();  // a modal showing left open would never return
        };
        if (c.modal) {
            QTimer::singleShot(0, dialog.get(), typeAndLeave);
            dialog->exec();
        } else {
            dialog->show();
            typeAndLeave();
        }
        EXPECT_FALSE(shownAfterEscape);
        EXPECT_EQ(Hex(placed), Hex(c.result > 0 ? Record("Ken", 250) : Record("C", 300)));
    }
}

TEST_F(ResultsWindowTest, FocusIsOnTheNameBoxOnlyWhenAPlaceWasWon) {
    for (Int16 result : {Int16(0), Int16(250)}) {
        auto dialog = Open(result);
        dialog->show();
        dialog->activateWindow();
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
        QTest::keyClick(focus, Qt::Key_Enter);
    });
    dialog->exec();
    EXPECT_EQ(Hex(ReadBytes(Path()).mid(Entry(kCategory, 0) * 12, 12)), Hex(Record("Mio", 250)));
}

TEST_F(ResultsWindowTest, DamagedNegativeTimeShowsAsNoTimeAndCanBeBeaten) {
    QByteArray bytes = EmptyPlaces();
    bytes.replace(Entry(kCategory, 0) * 12, 12, Record("X", -1));
    WriteBytes(Path(), bytes);
    auto dialog = Open(3000);
    EXPECT_EQ(Row(*dialog, "time", 1), QStringLiteral("1:00:00"));
    EXPECT_EQ(Row(*dialog, "name", 1), QStringLiteral("X         ")) << "the name stays";
    ASSERT_TRUE(NameEntryShown(*dialog));
    EXPECT_EQ(Text(*dialog, "namePrompt"), QStringLiteral(" 1番です。名前を入力して下さい。"));
    Find<QLineEdit>(*dialog, "nameBox")->setText(QStringLiteral("Y"));
    PressBack(*dialog);
    EXPECT_EQ(Hex(ReadBytes(Path()).mid(Entry(kCategory, 0) * 12, 24)),
              Hex(Record("Y", 3000) + Record("X", 3600)));
}

TEST_F(ResultsWindowTest, PracticeLevelListsNothingAndTouchesNothing) {
    game_.level = 1;
    game_.form = 4;
    WriteBytes(Path(), FiveTimesFile());
    PersonalBest before = Bests();
    auto dialog = Open(30);  // never sent by the game; must not reach any table either
    EXPECT_EQ(Text(*dialog, "levelLabel"), QStringLiteral("練習"));
    EXPECT_EQ(Text(*dialog, "formLabel"), QStringLiteral("すべて"));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*dialog, "name", k), QString());
        EXPECT_EQ(Row(*dialog, "time", k), QString());
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Row(*dialog, "ownTime", k), QString());
    EXPECT_FALSE(NameEntryShown(*dialog));
    EXPECT_FALSE(dialog->ResultPlaced());
    PressBack(*dialog);
    EXPECT_TRUE(Bests() == before);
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

class ResultsWindowNotKeptTest : public ResultsWindowTest,
                                 public testing::WithParamInterface<NotKeptCase> {};

TEST_P(ResultsWindowNotKeptTest, IsToldOnceWithTheReasonAndTheRowsStayAsTyped) {
    const NotKeptCase& c = GetParam();
    c.setUp(Path());
    const bool regular = QFileInfo(Path()).isFile();
    const QByteArray before = regular ? ReadBytes(Path()) : QByteArray();
    auto dialog = Open(250);
    dialog->show();
    ASSERT_TRUE(NameEntryShown(*dialog)) << c.what;
    const int row = Find(*dialog, "namePrompt")->text().mid(1, 1).toInt() - 1;
    QTest::keyClicks(Find<QLineEdit>(*dialog, "nameBox"), QStringLiteral("Ken"));

    ModalAnswerer answerer;
    QStringList rowsWhileTold;
    answerer.whileOpen = [&](QWidget&) {
        EXPECT_TRUE(dialog->isVisible()) << "the box stands over the window";
        for (int k = 0; k < 5; ++k)
            rowsWhileTold << Row(*dialog, "name", k).trimmed();
    };
    {
        FileSizeLimit limit(c.fileSizeLimit);
        QTest::keyClick(Find<QLineEdit>(*dialog, "nameBox"), Qt::Key_Return);
    }
    EXPECT_FALSE(dialog->isVisible());
    dialog->close();  // another way out afterwards tells nothing more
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
    Failures, ResultsWindowNotKeptTest,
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
TEST_F(ResultsWindowTest, AnUnusableRankingListsEmptyPlacesWithoutAWord) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Path()).constData(), 0666), 0);
    ModalAnswerer answerer;
    auto dialog = Open(0);
    dialog->show();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Row(*dialog, "time", k), QStringLiteral("1:00:00"));
    PressBack(*dialog);
    QCoreApplication::processEvents();  // what the closing left to the event loop
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box stands open";
}

}  // namespace
