// The statistics window's export: both files where the player chose, the one question about
// every name already taken, the message naming the files written, and a failure saying which
// file and why.
#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "tests/history/planted_files.h"
#include "tests/ui/export/message_text.h"
#include "tests/ui/record/statistics_fixture.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

// The question about names taken as the player reads it: the sentence, then each path.
QString Question(const QStringList& taken) {
    QStringList lines{QStringLiteral("次のファイルはもうあります。置き換えますか？")};
    for (const QString& path : taken)
        lines << QDir::toNativeSeparators(path);
    return lines.join(QLatin1Char('\n'));
}

std::vector<QString> Plain(const std::vector<QString>& texts) {
    std::vector<QString> plain;
    for (const QString& text : texts)
        plain.push_back(PlainMessage(text));
    return plain;
}

TEST_F(StatisticsWindowTest, ExportWritesBothFilesWhereThePlayerChose) {
    auto w = Open();
    QString suggested;
    const QString chosen = dir_.filePath("class 3/record.csv");
    QDir().mkpath(QFileInfo(chosen).path());
    w->SetSaveFileChooser([&](const QString& s) {
        suggested = s;
        return chosen;
    });
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")),
                          Qt::LeftButton);
        ASSERT_THAT(ok.texts, SizeIs(1));
    }
    EXPECT_EQ(QFileInfo(suggested).fileName(),
              QStringLiteral("moji-record-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_THAT(ReadCsv(chosen), SizeIs(7));
    EXPECT_THAT(ReadCsv(dir_.filePath("class 3/record-mistakes.csv")), SizeIs(5));

    w->SetSaveFileChooser([](const QString&) { return QString(); });  // the player cancelled
    BoxAnswerer none(QMessageBox::Ok);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    EXPECT_THAT(none.texts, SizeIs(0));
}

// Whichever of the two names is taken, the player is asked once, about each path taken;
// Cancel leaves both files as they were.
TEST_F(StatisticsWindowTest, ExportAsksOnceAboutEitherNameAlreadyTaken) {
    auto w = Open();
    const QString games = dir_.filePath("record.csv");
    const QString mistakes = dir_.filePath("record-mistakes.csv");
    w->SetSaveFileChooser([&](const QString&) { return games; });
    auto* exportButton = w->findChild<QPushButton*>(QStringLiteral("exportButton"));
    WriteFileBytes(mistakes, "last week's mistakes");
    {
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        EXPECT_THAT(Plain(cancel.texts), ElementsAre(Question({mistakes})));
        EXPECT_THAT(cancel.defaults, ElementsAre(QMessageBox::Cancel));
    }
    EXPECT_FALSE(QFileInfo::exists(games));
    EXPECT_EQ(ReadCsv(mistakes), (std::vector<QStringList>{{"last week's mistakes"}}));
    WriteFileBytes(games, "last week's games");
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        ASSERT_THAT(ok.texts, SizeIs(2));
        EXPECT_EQ(PlainMessage(ok.texts[0]), Question({games, mistakes}));
    }
    EXPECT_THAT(ReadCsv(games), SizeIs(7));
    EXPECT_THAT(ReadCsv(mistakes), SizeIs(5));
}

// The pairs' file is asked about as the other two are: alone, and in the one question that
// lists every path taken; the message after names all three files.
TEST_F(StatisticsWindowTest, ExportAsksOnceAboutEveryNameOfTheThreeFiles) {
    auto w = Open();
    const QString games = dir_.filePath("record.csv");
    const QString mistakes = dir_.filePath("record-mistakes.csv");
    const QString pairs = dir_.filePath("record-pairs.csv");
    w->SetSaveFileChooser([&](const QString&) { return games; });
    auto* exportButton = w->findChild<QPushButton*>(QStringLiteral("exportButton"));
    WriteFileBytes(pairs, "last week's pairs");
    {
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        EXPECT_THAT(Plain(cancel.texts), ElementsAre(Question({pairs})));
    }
    EXPECT_FALSE(QFileInfo::exists(games));
    EXPECT_FALSE(QFileInfo::exists(mistakes));
    EXPECT_EQ(ReadCsv(pairs), (std::vector<QStringList>{{"last week's pairs"}}));

    WriteFileBytes(mistakes, "last week's mistakes");
    {
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        EXPECT_THAT(Plain(cancel.texts), ElementsAre(Question({mistakes, pairs})));
    }
    WriteFileBytes(games, "last week's games");
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        ASSERT_THAT(ok.texts, SizeIs(2));
        EXPECT_EQ(PlainMessage(ok.texts[0]), Question({games, mistakes, pairs}));
        const auto native = [](const QString& p) { return QDir::toNativeSeparators(p); };
        EXPECT_EQ(PlainMessage(ok.texts[1]),
                  QStringLiteral("次のファイルに書き出しました。\n%1\n%2\n%3")
                      .arg(native(games), native(mistakes), native(pairs)));
    }
    EXPECT_THAT(ReadCsv(games), SizeIs(7));
    EXPECT_THAT(ReadCsv(mistakes), SizeIs(5));
    EXPECT_NE(ReadCsv(pairs), (std::vector<QStringList>{{"last week's pairs"}}));
}

// The message names the file that could not be written, and says why.
TEST_F(StatisticsWindowTest, AnExportThatFailsSaysWhichFileAndWhy) {
    auto w = Open();
    const QString games = dir_.filePath("record.csv");
    const QString mistakes = dir_.filePath("record-mistakes.csv");
    ASSERT_TRUE(QDir().mkpath(mistakes));
    w->SetSaveFileChooser([&](const QString&) { return games; });
    BoxAnswerer ok(QMessageBox::Ok);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    ASSERT_THAT(ok.texts, SizeIs(2));  // the question about the name taken, then the failure
    EXPECT_EQ(PlainMessage(ok.texts[1]),
              QStringLiteral("書き出せなかったファイル：\n%1\n同じ名前のフォルダーがあります。"
                             " どのファイルも前のままです。")
                  .arg(QDir::toNativeSeparators(mistakes)));
    EXPECT_FALSE(QFileInfo::exists(games));
}

}  // namespace
