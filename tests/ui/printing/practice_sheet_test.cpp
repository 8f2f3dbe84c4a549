// The practice sheet printed into a PDF and read back: the pupil's page with the name, the
// date, the expressions and their kinds but no answer, then the answers' page, in either
// language; the printing plugin itself printing through Qt Print Support, or failing and
// naming the file; and 練習プリント… on the real window with every message it can end in,
// a file it could not write named whole.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include "history/history_database.h"
#include "ranking/shift_jis_name.h"
#include "tests/core/expression_cases.h"
#include "tests/history/planted_files.h"
#include "tests/ui/export/message_text.h"
#include "tests/ui/export/scoped_home.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/printing/pdf_printer.h"
#include "tests/ui/record/record_fixture.h"
#include "texts/game_words.h"
#include "ui/look/plugin_loader.h"
#include "ui/printing/loaded_printer.h"
#include "ui/printing/plugin_printer.h"
#include "ui/printing/practice_sheet_document.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

namespace {

const QString kBuiltPrinting = QStringLiteral(MOJI_PRINTING_PLUGIN);
const QString kBuiltStatistics = QStringLiteral(MOJI_STATISTICS_PLUGIN);

std::string S(const QString& s) {
    return s.toStdString();
}

// No answer is part of an expression or of anything else on the first page, so that any
// answer found there was printed by mistake. The name would be markup if it were not
// escaped.
PracticeSheet Sheet() {
    return {QStringLiteral("<b>ken&amp;</b>"),
            QDate(2026, 12, 26),
            {{"3x+2x", " 5x", ExpressionKind::Like},
             {"2x×(-3)", " -6x", ExpressionKind::TimesNeg},
             {"8x÷2", " 4x", ExpressionKind::Divide},
             {"x-3x", " -2x", ExpressionKind::LikeNeg},
             {"6x+x", " 7x", std::nullopt}}};
}

// The page's text with every run of blanks and line breaks as one blank, so that a kind's
// name wrapped in its cell reads as one.
QString PrintedPage(const PracticeSheet& sheet, int page,
                    QPageSize::PageSizeId size = QPageSize::A4) {
    PdfPrinter printer;
    printer.pageSize = QPageSize(size);
    const std::unique_ptr<QTextDocument> document = LayOutPracticeSheet(sheet);
    printer.Print(nullptr, *document, PracticeSheetTitle());
    EXPECT_EQ(PdfPageCount(printer.Path()), 2);
    return PdfPageText(printer.Path(), page).simplified();
}

class PracticeSheetLanguageTest : public testing::TestWithParam<Language> {};

TEST_P(PracticeSheetLanguageTest, TheExpressionsToWorkOutThenTheirAnswers) {
    ScopedLanguage language(GetParam());
    const PracticeSheet sheet = Sheet();
    const std::string questions = S(PrintedPage(sheet, 1));
    EXPECT_THAT(questions, HasSubstr(S(InLanguage(GetParam(), "練習プリント", "Practice sheet"))));
    EXPECT_THAT(questions, HasSubstr("<b>ken&amp;</b>"));
    EXPECT_THAT(questions,
                HasSubstr(S(InLanguage(GetParam(), "2026年12月26日", "December 26, 2026"))));
    for (const MissedExpression& e : sheet.expressions) {
        EXPECT_THAT(questions, HasSubstr(S(e.expression)));
        if (e.kind) {
            EXPECT_THAT(questions, HasSubstr(S(KindText(*e.kind))));
        }
        EXPECT_THAT(questions, Not(HasSubstr(S(e.answer.trimmed()))));
    }
    const std::string answers = S(PrintedPage(sheet, 2));
    EXPECT_THAT(answers, HasSubstr("<b>ken&amp;</b>"));
    for (const MissedExpression& e : sheet.expressions) {
        EXPECT_THAT(answers, HasSubstr(S(e.expression)));
        EXPECT_THAT(answers, HasSubstr(S(e.answer.trimmed())));
    }
}

// Twenty rows with room to write, each of the kind with the longest name, still fit the
// first page, of A4 (the narrower) and of Letter (the shorter); a pupil with no name known
// gets a line to write it on.
TEST_P(PracticeSheetLanguageTest, TwentyExpressionsFitThePupilsPage) {
    ScopedLanguage language(GetParam());
    PracticeSheet sheet{QString(), QDate(2026, 12, 26), {}};
    for (int i = 1; i <= kPracticeExpressions; ++i)
        sheet.expressions.push_back({QStringLiteral("%1x+7-%1x").arg(100 + i),
                                     QStringLiteral("%1").arg(7 + i), ExpressionKind::ConstNeg});
    for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(S(QPageSize::name(size)));
        const QString questions = PrintedPage(sheet, 1, size);
        EXPECT_THAT(S(questions), HasSubstr("120x+7-120x"));
        EXPECT_THAT(S(questions), HasSubstr("＿＿＿＿"));
        EXPECT_THAT(S(PrintedPage(sheet, 2, size)), HasSubstr("120x+7-120x 27"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PracticeSheetLanguageTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

// The plugin the build made, loaded as the game loads it, printing without its dialog.
TEST(PrintingPlugin, PrintsIntoAPdfFileThroughQtPrintSupport) {
    PluginLoader loader(QFileInfo(kBuiltPrinting).fileName(), QFileInfo(kBuiltPrinting).path());
    PluginPrinter* printer = loader.Load<PluginPrinter>();
    ASSERT_NE(printer, nullptr) << S(loader.Reason());
    QTemporaryDir dir;
    const std::unique_ptr<QTextDocument> document = LayOutPracticeSheet(Sheet());
    const QString path = dir.filePath("sheet.pdf");
    const PrintOutcome printed = printer->PrintToFile(*document, PracticeSheetTitle(), path);
    EXPECT_EQ(printed.result, PrintOutcome::Result::Printed) << S(printed.problem);
    EXPECT_TRUE(printed.problem.isEmpty());
    ASSERT_EQ(PdfPageCount(path), 2);
    EXPECT_THAT(S(PdfPageText(path, 1)), HasSubstr("2x×(-3)"));
    EXPECT_THAT(S(PdfPageText(path, 1)), Not(HasSubstr("-6x")));
    EXPECT_THAT(S(PdfPageText(path, 2)), HasSubstr("-6x"));

    const QString nowhere = dir.filePath("gone/sheet.pdf");
    const PrintOutcome failed = printer->PrintToFile(*document, PracticeSheetTitle(), nowhere);
    EXPECT_EQ(failed.result, PrintOutcome::Result::Failed);
    EXPECT_EQ(failed.path, QDir::toNativeSeparators(nowhere));
    QFile file(nowhere);
    ASSERT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(failed.problem,
              QStringLiteral("次のファイルに書き込めません（%1）。").arg(file.errorString()));
}

// "Print to File" proposes the sheet's PDF file in the documents folder, not in the working
// folder as Qt's dialog does, and next in the folder the player printed into. Offscreen
// there is no printer: the dialog prints into the file at once.
TEST(LoadedPrinterTest, ThePrintDialogProposesThePdfFileInTheExportFolder) {
    const ScopedHome home;
    const QString documents = home.MakeFolder(QStringLiteral("Documents"));
    const QString chosen = home.MakeFolder(QStringLiteral("プリント"));
    LoadedPrinter printer(QFileInfo(kBuiltPrinting).path());
    const std::unique_ptr<QTextDocument> document = LayOutPracticeSheet(Sheet());
    std::vector<QString> proposed;
    QString answer;  // the file the player writes into the field; empty: the one proposed
    ModalAnswerer answerer;
    answerer.whileOpen = [&](QWidget& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(field, nullptr);
        proposed.push_back(field->text());
        if (!answer.isEmpty())
            field->setText(answer);
        static_cast<QDialog&>(dialog).accept();
    };
    EXPECT_EQ(printer.Print(nullptr, *document, PracticeSheetTitle()).result,
              PrintOutcome::Result::Printed);
    answer = chosen + QStringLiteral("/mine.pdf");
    EXPECT_EQ(printer.Print(nullptr, *document, PracticeSheetTitle()).result,
              PrintOutcome::Result::Printed);
    answer.clear();
    EXPECT_EQ(printer.Print(nullptr, *document, PracticeSheetTitle()).result,
              PrintOutcome::Result::Printed);
    const QString name = PracticeSheetTitle() + QStringLiteral(".pdf");
    EXPECT_THAT(proposed, ElementsAre(QDir(documents).filePath(name),
                                      QDir(documents).filePath(name), QDir(chosen).filePath(name)));
    EXPECT_EQ(PdfPageCount(QDir(documents).filePath(name)), 2);
    EXPECT_EQ(PdfPageCount(chosen + QStringLiteral("/mine.pdf")), 2);
}

// A plugin missing, a file in its place that is none, or another of the game's plugins
// there: the printing fails, naming the file, and nothing is asked.
TEST(LoadedPrinterTest, APluginThatCannotBeLoadedFailsNamingItsFile) {
    const struct {
        const char* what;
        // Linked there, not copied: a second copy of a library the tests link would be two
        // of its every global.
        QString linkedTo;  // empty: `bytes` instead
        QByteArray bytes;  // null too: no file at all
        bool loads;        // but offers no printer
    } cases[] = {{"no plugin", QString(), QByteArray(), false},
                 {"a file that is no plugin", QString(), "not a library", false},
                 {"the statistics window's plugin", kBuiltStatistics, QByteArray(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath(QFileInfo(kBuiltPrinting).fileName());
        if (!c.linkedTo.isEmpty())
            ASSERT_TRUE(QFile::link(c.linkedTo, path));
        else if (!c.bytes.isNull())
            WriteFileBytes(path, c.bytes);
        LoadedPrinter printer(folder.path());
        QTextDocument document(QStringLiteral("x"));
        const PrintOutcome outcome = printer.Print(nullptr, document, QStringLiteral("x"));
        EXPECT_EQ(outcome.result, PrintOutcome::Result::Failed);
        EXPECT_THAT(S(outcome.problem), HasSubstr(S(QDir::toNativeSeparators(path))));
        EXPECT_EQ(outcome.problem.contains(QStringLiteral("求めるプラグインではありません。")),
                  c.loads)
            << S(outcome.problem);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The game's window with a PDF printer handed in.
class PracticeSheetMenuTest : public RecordTest {
  public:
    void SetUp() override {
        RecordTest::SetUp();
        mainWindow->SetPrinter(printer);
    }
    void TearDown() override { mainWindow.reset(); }

    // 2x×(-3) pressed with 6x, the answer of 2x×3.
    void MissOnce() {
        const std::vector<std::vector<Int16>> board = {{5, -3}, {3}, {2, -5}, {-2}};
        DealAndLay(
            7, board,
            [](Board& laid) {
                SetGroupNumbers(laid, 3, Product(2, 3));
                SetGroupNumbers(laid, 5, Product(2, -3));
            },
            NameByValue);
        PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
    }

    PdfPrinter printer;
};

TEST_F(PracticeSheetMenuTest, PrintsTheExpressionsMissedInTheGame) {
    MissOnce();
    ModalAnswerer answerer;
    Choose("startMenu", QStringLiteral("practiceSheet"));
    EXPECT_THAT(answerer.seen, SizeIs(0));
    ASSERT_EQ(printer.calls, 1);
    EXPECT_EQ(printer.parent, mainWindow.get());
    EXPECT_EQ(printer.title, QStringLiteral("練習プリント"));
    const std::string questions = S(PdfPageText(printer.Path(), 1));
    EXPECT_THAT(questions, HasSubstr("2x×(-3)"));
    EXPECT_THAT(questions, HasSubstr(S(KindText(ExpressionKind::TimesNeg))));
    EXPECT_THAT(questions, HasSubstr(S(LoginNameAsKept())));
    EXPECT_THAT(questions, Not(HasSubstr("-6x")));
    EXPECT_THAT(S(PdfPageText(printer.Path(), 2)), HasSubstr("-6x"));
}

// Nothing missed yet is news, not a fault; a printing that failed is said with its reason;
// one the player cancelled says nothing.
TEST_F(PracticeSheetMenuTest, EachEndOfThePrintingIsSaidOrNot) {
    const struct {
        const char* what;
        bool missed;
        PrintOutcome answer;
        int printed;
        QMessageBox::Icon icon;  // NoIcon: no message
        const char* text;
    } cases[] = {
        {"nothing missed",
         false,
         {},
         0,
         QMessageBox::Information,
         "まだ間違えた式がないので、練習プリントはありません。"},
        {"failed",
         true,
         {PrintOutcome::Result::Failed, "プリンターが見つかりません。"},
         1,
         QMessageBox::Warning,
         "練習プリントを印刷できませんでした。プリンターが見つかりません。"},
        {"cancelled",
         true,
         {PrintOutcome::Result::Cancelled, QString()},
         1,
         QMessageBox::NoIcon,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        printer.calls = 0;
        printer.answer = c.answer;
        if (c.missed)
            MissOnce();
        ModalAnswerer answerer;
        Choose("startMenu", QStringLiteral("practiceSheet"));
        EXPECT_EQ(printer.calls, c.printed);
        if (c.icon == QMessageBox::NoIcon) {
            EXPECT_THAT(answerer.seen, SizeIs(0));
            continue;
        }
        ASSERT_THAT(answerer.seen, SizeIs(1));
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("練習プリント"));
        EXPECT_EQ(answerer.seen[0].icon, c.icon);
        EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8(c.text));
    }
}

// The file the plugin could not print into, deep in folders of long names, is named whole
// under the sentence, in either language.
TEST_F(PracticeSheetMenuTest, AFileThatCannotBeWrittenIsNamedWholeUnderTheSentence) {
    PluginLoader loader(QFileInfo(kBuiltPrinting).fileName(), QFileInfo(kBuiltPrinting).path());
    PluginPrinter* plugin = loader.Load<PluginPrinter>();
    ASSERT_NE(plugin, nullptr) << S(loader.Reason());
    const QString nowhere = scratch.filePath(QStringLiteral(
        "さんねんにくみ/すうがくのしゅくだい/もじのしきのれんしゅう/練習プリント-2026-12-24.pdf"));
    MissOnce();
    for (Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(LanguageCode(language));
        ScopedLanguage shown(language);
        QTextDocument document(QStringLiteral("x"));
        printer.answer = plugin->PrintToFile(document, PracticeSheetTitle(), nowhere);
        ASSERT_EQ(printer.answer.result, PrintOutcome::Result::Failed);
        QFile file(nowhere);
        ASSERT_FALSE(file.open(QIODevice::WriteOnly));
        const QString reason = file.errorString();  // in the language shown
        ModalAnswerer answerer;
        answerer.whileOpen = [&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            ExpectEveryPathWhole(box, {QDir::toNativeSeparators(nowhere)});
            if (const QString keep = qEnvironmentVariable("MOJI_TEST_GRABS"); !keep.isEmpty())
                box.grab().save(QDir(keep).filePath(
                    QStringLiteral("print-failure-%1.png").arg(LanguageCode(language))));
        };
        Choose("startMenu", QStringLiteral("practiceSheet"));
        ASSERT_THAT(answerer.seen, SizeIs(1));
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(PlainMessage(answerer.seen[0].text).toStdString(),
                  (InLanguage(language, "練習プリントを印刷できませんでした。",
                              "The practice sheet could not be printed. ") +
                   InLanguage(language, "次のファイルに書き込めません（%1）。",
                              "The following file cannot be written (%1).")
                       .arg(reason) +
                   QLatin1Char('\n') + QDir::toNativeSeparators(nowhere))
                      .toStdString());
    }
}

// A folder where the record's file should be: the reason is said, never an empty sheet.
TEST(PracticeSheetRecord, ARecordThatCannotBeReadIsSaidWithTheReason) {
    QTemporaryDir scratch;
    const QString path = scratch.filePath("history.sqlite");
    ASSERT_TRUE(QDir().mkdir(path));
    StdRandomSource random{1};
    FakeTime time;
    MainWindow window(random, time, scratch.filePath("moji.rnk"), nullptr, nullptr, path);
    PdfPrinter printer;
    window.SetPrinter(printer);
    ModalAnswerer answerer;
    window.findChild<QAction*>(QStringLiteral("practiceSheet"))->trigger();
    EXPECT_EQ(printer.calls, 0);
    ASSERT_THAT(answerer.seen, SizeIs(1));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(answerer.seen[0].text.startsWith(
        QStringLiteral("学習の記録を読めないので、練習プリントを作れません。")))
        << S(answerer.seen[0].text);
    EXPECT_THAT(S(answerer.seen[0].text), HasSubstr(S(QDir::toNativeSeparators(path))));
}

// A game that keeps no record has nothing to print from.
TEST_F(MainWindowTest, ThePracticeSheetIsOfferedOnlyWithARecord) {
    EXPECT_FALSE(Action(QStringLiteral("practiceSheet"))->isEnabled());
}

}  // namespace
