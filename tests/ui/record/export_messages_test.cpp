// What the window says of an export of three files: every file named when all were
// written; when one failed, which, why, which files are in place and which are as they
// were; and the question about names taken, in both languages.
#include "ui/record/export_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>

#include <optional>
#include <utility>

#include "history/history_export.h"
#include "play/record/record_service.h"
#include "tests/ui/export/message_text.h"
#include "tests/ui/language/language_fixture.h"
#include "ui/export/export_flow.h"

namespace {

const QStringList kPaths = ExportPathsFor(QStringLiteral("/r/record.csv"));
const QString kReason = QStringLiteral("ディスクがいっぱいです。");

ExportOutcome Failed(int failed) {
    ExportOutcome o;
    o.failedPath = kPaths[failed];
    o.reason = kReason;
    o.inPlace = kPaths.mid(0, failed);
    o.gamesWritten = failed > 0;
    return o;
}

struct OutcomeCase {
    const char* what;
    Language language;
    std::optional<int> failed;  // none: every file written
    const char* text;           // the paths as %1, %2, %3, the reason as %4
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.what << " (" << LanguageCode(c.language) << ")";
}

const OutcomeCase kOutcomes[] = {
    {"all written", Language::Japanese, std::nullopt, "次のファイルに書き出しました。\n%1\n%2\n%3"},
    {"all written", Language::English, std::nullopt, "Saved as:\n%1\n%2\n%3"},
    {"the first failed", Language::Japanese, 0,
     "書き出せなかったファイル：\n%1\n%4 どのファイルも前のままです。"},
    {"the first failed", Language::English, 0, "Not saved:\n%1\n%4 Every file is as it was."},
    {"the mistakes' failed after the games' took its name", Language::Japanese, 1,
     "書き出したファイル：\n%1\n書き出せなかったファイル：\n%2\n%4\n前のままのファイル：\n%3"},
    {"the mistakes' failed after the games' took its name", Language::English, 1,
     "Saved:\n%1\nNot saved:\n%2\n%4\nUnchanged:\n%3"},
    {"the pairs' failed after the other two took theirs", Language::Japanese, 2,
     "書き出したファイル：\n%1\n%2\n書き出せなかったファイル：\n%3\n%4"},
};

class ExportOutcomeTextTest : public testing::TestWithParam<OutcomeCase> {};

// Every path on a line of its own, the message read as the player reads it.
TEST_P(ExportOutcomeTextTest, NamesEveryFileAndWhatItHolds) {
    const OutcomeCase& c = GetParam();
    ScopedLanguage language(c.language);
    const ExportOutcome outcome = c.failed ? Failed(*c.failed) : ExportOutcome();
    const auto native = [](int i) { return QDir::toNativeSeparators(kPaths[i]); };
    QString want = QString::fromUtf8(c.text);
    for (const auto& [mark, text] : {std::pair{"%1", native(0)}, std::pair{"%2", native(1)},
                                     std::pair{"%3", native(2)}, std::pair{"%4", kReason}})
        want.replace(QLatin1String(mark), text);
    const RecordService record{QString()};
    const QString text = ExportMessageText(ExportOutcomeMessage(outcome, kPaths, record),
                                           QFontMetrics(QApplication::font()), 2000);
    EXPECT_EQ(PlainMessage(text).toStdString(), want.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ExportOutcomeTextTest, testing::ValuesIn(kOutcomes));

// The one sentence, then every path taken on a line of its own, in the order of the files.
TEST(ReplaceQuestion, ListsEveryPathTakenUnderTheQuestion) {
    const auto question = [](const QStringList& taken) {
        return PlainMessage(
            ExportMessageText(ReplaceQuestion(taken), QFontMetrics(QApplication::font()), 2000));
    };
    EXPECT_EQ(question({kPaths[2]}),
              QStringLiteral("次のファイルはもうあります。置き換えますか？\n/r/record-pairs.csv"));
    EXPECT_EQ(question(kPaths),
              QStringLiteral("次のファイルはもうあります。置き換えますか？\n/r/record.csv\n"
                             "/r/record-mistakes.csv\n/r/record-pairs.csv"));
    ScopedLanguage english(Language::English);
    EXPECT_EQ(question({kPaths[0]}),
              QStringLiteral("This file already exists. Replace it?\n/r/record.csv"));
    EXPECT_EQ(question({kPaths[0], kPaths[2]}),
              QStringLiteral("These files already exist. Replace them?\n/r/record.csv\n"
                             "/r/record-pairs.csv"));
}

}  // namespace
