// The message after an export, and the question before it replaces files, show every path
// whole: on one line when it fits, else on lines broken only after its folders' separators,
// the file name whole on the last; the box stays inside the screen. The box is looked at as
// Qt lays it out, offscreen.
#include "ui/export/export_message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>

#include "tests/ui/export/message_text.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/export/export_flow.h"
#include "ui/export/export_folder.h"

namespace {

const QString kShort = QStringLiteral("/home/taro/Documents/moji-record-2026-12-24.csv");
const QString kLongJapanese = QStringLiteral(
    "/home/たろう/ドキュメント/さんねんにくみ/すうがくのしゅくだい/もじのしきのれんしゅう/"
    "学習の記録-2026-12-24-pairs.csv");
const QString kLongEnglish = QStringLiteral(
    "/home/taro/Documents/year-three-class-two/mathematics-homework/"
    "letter-expressions-practice/moji-record-2026-12-24-mistakes.csv");

struct PathCase {
    const char* what;
    const QString* path;
    int width;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.what;
}

const PathCase kPathCases[] = {
    {"a short path", &kShort, 400},
    {"a long Japanese path", &kLongJapanese, 300},
    {"a long English path", &kLongEnglish, 300},
    {"a path wider than its every folder", &kLongEnglish, 40},
};

class PathLinesTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathLinesTest, BreaksOnlyAfterSeparatorsWithTheFileNameWhole) {
    const PathCase& c = GetParam();
    const QFontMetrics metrics(QApplication::font());
    const QStringList lines = PathLines(*c.path, metrics, c.width);
    EXPECT_EQ(lines.join(QString()), *c.path);
    if (metrics.horizontalAdvance(*c.path) <= c.width) {
        EXPECT_EQ(lines.size(), 1);
        return;
    }
    EXPECT_EQ(lines.last(), QFileInfo(*c.path).fileName());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].endsWith(QLatin1Char('/'))) << lines[i].toStdString();
        // Only a folder too wide alone is let past the width.
        if (lines[i].count(QLatin1Char('/')) > 1) {
            EXPECT_LE(metrics.horizontalAdvance(lines[i]), c.width) << lines[i].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PathLinesTest, testing::ValuesIn(kPathCases));

TEST(ExportMessageText, EscapesTheSentencesAndThePaths) {
    const QFontMetrics metrics(QApplication::font());
    const QString text = ExportMessageText(
        {{QStringLiteral("<b>書き出しました</b>"), {QStringLiteral("/r/a&b<c>.csv")}}}, metrics,
        400);
    EXPECT_EQ(PlainMessage(text), QStringLiteral("<b>書き出しました</b>\n/r/a&b<c>.csv"));
}

// The paths are named by a message that wrote them, in a box that the test grabs as the
// player would see it; MOJI_TEST_GRABS names a folder to keep the pictures in.
TEST(ExportMessageBox, ShowsLongJapaneseAndEnglishPathsWholeInsideTheScreen) {
    const QStringList paths{kLongJapanese, kShort, kLongEnglish};
    ExportFlow flow;
    flow.title = QStringLiteral("学習の記録");
    flow.suggestedName = QStringLiteral("record.csv");
    flow.pathsFor = [](const QString&) { return QStringList(); };
    flow.write = [&](const QStringList&) {
        return ExportWritten{false,
                             StoppedAt(paths, paths[1], QStringLiteral("ディスクがいっぱいです。"),
                                       {paths[0]}, QString())};
    };
    QWidget window;
    ExportFolder folder;
    ModalAnswerer answerer;
    answerer.whileOpen = [&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        ExpectEveryPathWhole(box, paths);
        EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
        if (const QString keep = qEnvironmentVariable("MOJI_TEST_GRABS"); !keep.isEmpty())
            box.grab().save(QDir(keep).filePath(QStringLiteral("export-message.png")));
    };
    RunExport(window, flow, folder, [](const QString&) { return QStringLiteral("/r/x.csv"); });
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
}

// The files about to be replaced, made deep in folders of long names, each named whole under
// the question in either language.
TEST(ExportMessageBox, AsksAboutLongJapaneseAndEnglishPathsWholeInsideTheScreen) {
    QTemporaryDir dir;
    const QStringList taken{
        dir.filePath(QStringLiteral("さんねんにくみ/すうがくのしゅくだい/もじのしきのれんしゅう/"
                                    "学習の記録-2026-12-24-pairs.csv")),
        dir.filePath(QStringLiteral("year-three-class-two/mathematics-homework/"
                                    "letter-expressions-practice/moji-record-2026-12-24.csv"))};
    for (const QString& path : taken) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ExportFlow flow;
    flow.title = QStringLiteral("学習の記録");
    flow.suggestedName = QStringLiteral("record.csv");
    flow.pathsFor = [&](const QString&) { return taken; };
    flow.write = [&](const QStringList& paths) { return ExportWritten{true, AllWritten(paths)}; };
    for (Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(LanguageCode(language));
        ScopedLanguage shown(language);
        QWidget window;
        ExportFolder folder;
        ModalAnswerer answerer;
        answerer.whileOpen = [&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            if (box.icon() != QMessageBox::Question)
                return;
            ExpectEveryPathWhole(box, taken);
            EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
            if (const QString keep = qEnvironmentVariable("MOJI_TEST_GRABS"); !keep.isEmpty())
                box.grab().save(QDir(keep).filePath(
                    QStringLiteral("replace-question-%1.png").arg(LanguageCode(language))));
        };
        RunExport(window, flow, folder, [&](const QString&) { return taken[0]; });
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
        EXPECT_EQ(PlainMessage(answerer.seen[0].text).toStdString(),
                  (InLanguage(language, "次のファイルはもうあります。置き換えますか？",
                              "These files already exist. Replace them?") +
                   QLatin1Char('\n') + taken.join(QLatin1Char('\n')))
                      .toStdString());
    }
}

}  // namespace
