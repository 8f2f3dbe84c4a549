// Every window in both languages the game speaks: each menu, button, label, message and
// window caption shows its Japanese text exactly as designed, or its English translation;
// and whichever language is shown, the ranking file holds the same bytes.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <optional>

#include "play/results/results_service.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/help/help_label.h"
#include "ui/help/help_window.h"
#include "ui/results/results_window.h"

namespace {

// Runs each test once per language on the main window fixture. A test gathers what the windows
// show as rows of Shown, often at several moments, and ExpectAll compares each row with the column
// of the language under test.
class TranslatedWindowsTest : public MainWindowTest, public testing::WithParamInterface<Language> {
  public:
    void SetUp() override {
        // The language goes in before the base's SetUp, so that windows made there already find
        // their translations. In the other order, texts set while a window is built would stay
        // Japanese in the English run.
        language.emplace(GetParam());
        MainWindowTest::SetUp();
    }

  protected:
    // The text is a copy taken when the row is made, so a row keeps what was shown at that moment
    // even if the test changes the window before the rows are compared.
    struct Shown {
        std::string what;
        QString text;
        const char* japanese;
        const char* english;
    };
    void ExpectAll(const std::vector<Shown>& shown) const {
        // EXPECT rather than ASSERT, so one wrong text does not hide the ones after it; `what`
        // tells which row failed.
        for (const Shown& s : shown)
            EXPECT_EQ(s.text, InLanguage(GetParam(), s.japanese, s.english)) << s.what;
    }
    QString MenuItem(const char* name) const { return Action(QLatin1String(name))->text(); }

    // Empty until SetUp, because ScopedLanguage has no default constructor and needs the test's
    // parameter. It goes with the fixture, which takes the translations away before the next test.
    std::optional<ScopedLanguage> language;
};

TEST_P(TranslatedWindowsTest, MainWindowMenusAndButtons) {
    // These rows are read before anything is chosen: the start button names the level Easy and the
    // form button still carries its menu's title. Rows with the same text in both columns, such as
    // the forms, must come through translation unchanged.
    std::vector<Shown> shown = {
        {"window caption", mainWindow->windowTitle(), "Velmora　文字の式(Orvane)",
         "Velmora Letter Expressions (Orvane)"},
        {"start button", Button("startButton")->text(), "スタート：初級", "Start Easy"},
        {"form button", Button("formButton")->text(), "式の形", "Form"},
        {"clock button", Button("clockButton")->text(), "Time:  0:00:00", "Time:  0:00:00"},
        {"exit button", Button("exitButton")->text(), "終了", "Quit"},
        {"start menu", Menu("startMenu")->title(), "スタート", "Start"},
        {"newGame", MenuItem("newGame"), "開始", "New game"},
        {"restart", MenuItem("restart"), "再開", "Restart"},
        {"rankingList", MenuItem("rankingList"), "一覧", "Ranking"},
        {"exit", MenuItem("exit"), "終了", "Quit"},
        {"level menu", Menu("levelMenu")->title(), "レベル", "Level"},
        {"level_0", MenuItem("level_0"), "練習", "Practice"},
        {"level_1", MenuItem("level_1"), "初級", "Easy"},
        {"level_2", MenuItem("level_2"), "中級", "Normal"},
        {"level_3", MenuItem("level_3"), "上級", "Hard"},
        {"clearableOnly", MenuItem("clearableOnly"), "解ける盤面だけ", "Clearable boards only"},
        {"form menu", Menu("formMenu")->title(), "式の形", "Form"},
        {"form_0", MenuItem("form_0"), "-3x+2x", "-3x+2x"},
        {"form_1", MenuItem("form_1"), "5x+7-3x", "5x+7-3x"},
        {"form_2", MenuItem("form_2"), "2x×3", "2x×3"},
        {"form_3", MenuItem("form_3"), "12x÷3", "12x÷3"},
        {"form_4", MenuItem("form_4"), "すべて", "All"},
        {"help menu", Menu("helpMenu")->title(), "ヘルプ", "Help"},
        {"hint", MenuItem("hint"), "サーチ", "Hint"},
        {"undo", MenuItem("undo"), "１つ前", "Undo"},
        {"instructions", MenuItem("instructions"), "説明", "How to play"},
        {"manual", MenuItem("manual"), "使い方", "How to Use"},
    };
    // The item names count levels from 0 and the row labels from 1, so level_0 is level 1 and
    // level_3 is level 4. The button has to be read after each choice, as the next one changes it.
    Choose("levelMenu", QStringLiteral("level_0"));
    shown.push_back({"start button at level 1", Button("startButton")->text(), "スタート：練習",
                     "Start Practice"});
    Choose("levelMenu", QStringLiteral("level_3"));
    shown.push_back(
        {"start button at level 4", Button("startButton")->text(), "スタート：上級", "Start Hard"});
    // Once a form is chosen, the button shows that form in place of the menu's title.
    Choose("formMenu", QStringLiteral("form_2"));
    shown.push_back({"form button after a deal", Button("formButton")->text(), "2x×3", "2x×3"});
    Choose("formMenu", QStringLiteral("form_4"));
    shown.push_back({"form button, mixed forms", Button("formButton")->text(), "すべて", "All"});
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 1:02:05. The test
    // moves the time by hand and calls Tick itself, so it waits for no real timer.
    time.now += 3725;
    mainWindow->Tick();
    shown.push_back({"clock", Button("clockButton")->text(), "Time: 1:02:05", "Time: 1:02:05"});
    ExpectAll(shown);
}

// A screen reader hears the kind of block and its marks, in the words of the language.
TEST_P(TranslatedWindowsTest, BlockDescriptions) {
    struct Case {
        bool answer, picked, hint;
        const char* japanese;
        const char* english;
    };
    // The kind comes first, then "selected", then "hint", whichever of the marks are set. Japanese
    // joins them with "、" and English with a comma and a space.
    const Case cases[] = {
        {false, false, false, "式", "expression"},
        {true, false, false, "答え", "answer"},
        {false, true, false, "式、選択中", "expression, selected"},
        {true, false, true, "答え、ヒント", "answer, hint"},
        {true, true, true, "答え、選択中、ヒント", "answer, selected, hint"},
        {false, true, true, "式、選択中、ヒント", "expression, selected, hint"},
    };
    for (const Case& c : cases) {
        // A block's state is carried by its font: bold for an answer, italic for a picked block,
        // underline for a hint. All three are set in each turn, false ones too, so no mark is left
        // over from the case before.
        Ops().SetBlockBold(0, c.answer);
        Ops().SetBlockItalic(0, c.picked);
        Ops().SetBlockUnderline(0, c.hint);
        EXPECT_EQ(Block(0)->accessibleDescription(), InLanguage(GetParam(), c.japanese, c.english))
            << c.answer << c.picked << c.hint;
    }
}

TEST_P(TranslatedWindowsTest, StuckAndClearedMessages) {
    // One answerer serves both games, so its list keeps the order of the messages: the stuck one
    // first, the cleared one second.
    ModalAnswerer answerer;
    LayBoard(7, kStuckAfterOneMove);
    PressPair(kStuckMoveFirst, kStuckMoveSecond);
    LayBoard(3, {{1, -1}});  // level 1: a clear opens no results window
    PressPair(0, 1);
    // ASSERT, because the rows below index both entries.
    ASSERT_EQ(answerer.seen.size(), 2u);
    ExpectAll({
        {"stuck title", answerer.seen[0].title, "ダメ", "Stuck"},
        {"stuck text", answerer.seen[0].text, "もうできません", "No more moves."},
        {"cleared title", answerer.seen[1].title, "いい", "Well done"},
        {"cleared text", answerer.seen[1].text, "おめでとう", "Congratulations!"},
    });
}

TEST_P(TranslatedWindowsTest, HelpWindowWithEveryTextInsideItsBox) {
    Choose("helpMenu", QStringLiteral("instructions"));
    HelpWindow* help = mainWindow->Help();
    ASSERT_NE(help, nullptr);
    // Reads the text through Qt's property system, so the labels and the button can share one
    // lambda though their classes differ. Each name passed must belong to a child of the help
    // window.
    auto text = [&](const char* name) {
        return help->findChild<QWidget*>(QLatin1String(name))->property("text").toString();
    };
    ExpectAll({
        {"caption", help->windowTitle(), "Velmora　Tarnel", "Velmora Tarnel"},
        {"heading", text("title"), "ゲームの説明", "How to play"},
        {"rules", text("rulesText"),
         "　文字の式とその計算結果（答え）のブロックを探し、それぞれクリックして消すゲームです。"
         "ブロックは、同じ列同士、同じ行同士か、斜めに接しているものしか、消すことはできません。",
         "Find an expression and the block with its result (the answer), and click both to "
         "erase them. Two blocks can only be erased when they share a column or a row, or touch "
         "diagonally."},
        {"aim", text("aimText"),
         "　文字の式の計算が暗算で速くできるようになる「学習ソフト」です。"
         "自分の力にあったレベルからはじめ上級を目指しましょう。"
         "また、初級から上級で、サーチを使わず速くクリアすると、名前が残せます。",
         "A learning program for working out letter expressions quickly in your head. Start "
         "at a level that suits you and aim for Hard. From Easy up, a fast clear without Hint "
         "lets you leave your name."},
        {"tools", text("toolsText"),
         "　レベルは、「練習」「初級」「中級」「上級」とあります。"
         "式の形は「-3x+2x」「5x+7-3x」「2x×3」「12x÷3」「すべて」を選択できます。"
         "便利な機能として、同じ画面を繰り返す「再開」、消せるブロックを表示させる「サーチ」、"
         "１つ前に消したブロックを元に戻す「１つ前」があります。",
         "The levels are Practice, Easy, Normal and Hard; the forms of expression are -3x+2x, "
         "5x+7-3x, 2x×3, 12x÷3 and All. Handy tools: Restart plays the same board again, Hint "
         "shows blocks you can erase, and Undo brings back the blocks you erased last."},
        {"back", text("backButton"), "戻る", "Back"},
    });
    // The boxes as designed overlap the one below them a little; the text must also stay
    // clear of whatever stands below it.
    const QList<HelpLabel*> labels = help->findChildren<HelpLabel*>();
    const auto* back = help->findChild<QWidget*>(QStringLiteral("backButton"));
    for (HelpLabel* label : labels) {
        const std::string name = label->objectName().toStdString();
        // Where the text really ends, not where its box does. A label at y 40 with text 100 high
        // ends at 140, so a label below it must start at 140 or lower down, even if the first
        // one's box reaches further.
        const qreal bottom = label->y() + label->TextHeight();
        // One pixel over the box's height is allowed.
        EXPECT_LE(label->TextHeight(), label->height() + 1) << name << " runs out of its box";
        EXPECT_LE(bottom, back->y()) << name << " runs into the Back button";
        for (HelpLabel* below : labels) {
            // The strict comparison leaves out the label itself and any other that starts at the
            // same height.
            if (below->y() > label->y()) {
                EXPECT_LE(bottom, below->y())
                    << name << " runs into " << below->objectName().toStdString();
            }
        }
    }
    // The heading is one line: its letters that reach below it (p, y) show whole.
    const auto* heading = help->findChild<HelpLabel*>(QStringLiteral("title"));
    // The baseline lies one ascent below the top of the line, and the bottom of boundingRect
    // counts down from the baseline. With an ascent of 20 and a bottom of 5 the letters reach 25,
    // so the label must be at least 26 high.
    const QFontMetrics metrics(heading->font());
    EXPECT_LT(metrics.ascent() + metrics.boundingRect(heading->text()).bottom(), heading->height())
        << "the heading's letters are cut at its bottom";
    // So do those of each text's last line, as it is drawn.
    for (HelpLabel* label : labels) {
        const QList<HelpLabel::Line> lines = label->Lines();
        // Needed before lines.back() below, which has no meaning on an empty list.
        ASSERT_FALSE(lines.isEmpty());
        const QFontMetricsF letters(label->font());
        // Here the baseline comes from the label's own layout, so the check follows the last line
        // to where wrapping put it. Only that line's letters are measured, as another line may
        // reach lower or less low.
        EXPECT_LT(lines.back().baseline + letters.boundingRect(lines.back().text).bottom(),
                  label->height())
            << label->objectName().toStdString() << ": the last line is cut at its bottom";
    }
}

// Inherits the language and the main window's set-up, and adds a ranking file in the scratch
// folder with a service that works on it. Each test opens the results window through
// OpenWithResult, which starts from an empty ranking.
class TranslatedResultsTest : public TranslatedWindowsTest {
  protected:
    // The results window of a cleared game at level 4 in the mixed forms, with the result
    // at the ranking's first place and the name box waiting.
    std::unique_ptr<ResultsWindow> OpenWithResult() {
        // Written anew for each window, so a name saved by an earlier one cannot hold the first
        // place, and the file's other bytes are known.
        WriteBytes(rankingPath, EmptyPlaces());
        return std::make_unique<ResultsWindow>(run.ShowResult({50, 0, 4, 4, {}}));
    }
    // As in the help window's test, the property lets one function read labels and buttons alike;
    // the name must be that of a child of the window.
    static QString Text(const QWidget& window, const char* name) {
        return window.findChild<QWidget*>(QLatin1String(name))->property("text").toString();
    }

    // Must stay above `run`: members are initialised in the order they are declared, and `run` is
    // built from this path.
    QString rankingPath = scratch.filePath(QStringLiteral("results.rnk"));
    ResultsService run{rankingPath};
};

TEST_P(TranslatedResultsTest, ResultsWindowAndItsConfirmation) {
    std::unique_ptr<ResultsWindow> results = OpenWithResult();
    // Read before the reset button is pressed, while the name is still awaited; the placed row
    // therefore shows its placeholder.
    std::vector<Shown> shown = {
        {"caption", results->windowTitle(), "結果一覧", "Results"},
        {"title", Text(*results, "title"), "成績一覧", "Ranking"},
        {"reset", Text(*results, "clearButton"), "初期化", "Reset"},
        {"level", Text(*results, "levelLabel"), "上級", "Hard"},
        {"form", Text(*results, "formLabel"), "すべて", "All"},
        {"placed row", Text(*results, "name_0"), "ここです！", "That's you!"},
        {"own list", Text(*results, "ownBestHeading"), "あなたの記録", "Your best"},
        {"own place 1", Text(*results, "ownPlace_0"), "１", " 1"},
        {"own place 2", Text(*results, "ownPlace_1"), " 2", " 2"},
        {"this game", Text(*results, "resultHeading"), "今回の記録", "This game"},
        {"prompt", Text(*results, "namePrompt"), " 1番です。名前を入力して下さい。",
         " Place 1! Please enter your name."},
        {"back", Text(*results, "backButton"), "戻る", "Back"},
    };
    ModalAnswerer answerer;
    QString cancel;
    // The Cancel button can only be read while the box is open, so its text is copied out here.
    // The hook is handed any modal window, and the cast picks out a message box.
    answerer.whileOpen = [&](QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal))
            cancel = box->button(QMessageBox::Cancel)->text();
    };
    // The box has to be opened and answered within this click, since the lines after it already
    // read what the answerer saw.
    QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("clearButton")),
                      Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    shown.push_back({"confirmation title", answerer.seen[0].title, "確認", "Confirm"});
    shown.push_back({"confirmation", answerer.seen[0].text, "成績一覧の名前と時間を消去しますか？",
                     "Erase every name and time in the ranking?"});
    shown.push_back({"confirmation's Cancel", cancel, "キャンセル", "Cancel"});
    ExpectAll(shown);
}

// The file keeps names and times only: the placeholder shown in the placed row, in either
// language, is never written, and a typed name is written as typed.
TEST_P(TranslatedResultsTest, TheRankingFileHoldsTheSameBytesInEitherLanguage) {
    // `typed` goes into the name box, and `stored` is the record the file must then hold. With
    // nothing typed, the record has an empty name, although the row on screen shows a placeholder.
    struct Case {
        const char* typed;
        QByteArray stored;
    };
    const Case cases[] = {{"", Record("", 50)}, {"Ann", Record("Ann", 50)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::unique_ptr<ResultsWindow> results = OpenWithResult();
        results->findChild<QLineEdit*>(QStringLiteral("nameBox"))->setText(QLatin1String(c.typed));
        // Leaving by the Back button is what saves the name, so the file is read only after this
        // click.
        QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("backButton")),
                          Qt::LeftButton);
        QByteArray expected = EmptyPlaces();
        // Records are 12 bytes long, so the entry's number times 12 is its offset. Replacing 12
        // bytes with a stored record of the same length leaves every later record where it was.
        expected.replace(Entry(14, 0) * 12, 12, c.stored);  // level 4, mixed forms, place 1
        // The whole file is compared, so a byte changed in another place fails too. The expected
        // bytes do not depend on the language, which is what holds both runs to the same file.
        EXPECT_EQ(Hex(ReadBytes(rankingPath)), Hex(expected));
    }
}

// The last argument names the runs "ja" and "en" in place of numbers.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });
// Deriving from TranslatedWindowsTest does not pass on its parameters: googletest instantiates
// each suite by its own name, and without this the results tests would have no language to run in.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedResultsTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

}  // namespace
