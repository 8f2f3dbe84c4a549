// The class window's CSV files: the table and the race written together, one question when a
// name is taken, each message in the window's words, and nothing before the first reading.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/classroom/class_window_fixture.h"
#include "tests/ui/export/message_text.h"
#include "tests/ui/modal_answerer.h"

namespace {

TEST_F(ClassWindowTest, WritesTheTableAndTheRaceAndAsksOnceWhenANameIsTaken) {
    auto w = Open();
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("class.csv"));
    QString suggested;
    w->SetSaveFileChooser([&](const QString& s) {
        suggested = s;
        return table;
    });
    ModalAnswerer answerer;
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("moji-class-2026-12-24.csv")));
    ASSERT_EQ(answerer.seen.size(), 1u);  // the note that both are written
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("class-race.csv"))));
    QFile written(table);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("\xEF\xBB\xBF"));

    answerer.seen.clear();
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 2u);  // one question for both names, then the note
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("class.csv")));
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("class-race.csv")));
}

// Each message in the class window's words: one name taken, the files written, and a file
// that could not be written, which leaves both files as they were.
TEST_F(ClassWindowTest, TheExportSaysWhichFilesWereWrittenOrWhichFailed) {
    auto w = Open();
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("class.csv"));
    const QString race = out.filePath(QStringLiteral("class-race.csv"));
    const auto native = [](const QString& p) { return QDir::toNativeSeparators(p); };
    w->SetSaveFileChooser([&](const QString&) { return table; });
    auto* exportButton = w->findChild<QPushButton*>(QStringLiteral("exportButton"));
    {
        ModalAnswerer answerer;
        QTest::mouseClick(exportButton, Qt::LeftButton);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("クラスの記録"));
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Information);
        EXPECT_EQ(PlainMessage(answerer.seen[0].text),
                  QStringLiteral("次のファイルに書き出しました。\n%1\n%2")
                      .arg(native(table), native(race)));
    }
    ASSERT_TRUE(QFile::remove(race));
    ASSERT_TRUE(QDir().mkdir(race));
    ModalAnswerer answerer;
    QTest::mouseClick(exportButton, Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(PlainMessage(answerer.seen[0].text),
              QStringLiteral("次のファイルはもうあります。置き換えますか？\n%1\n%2")
                  .arg(native(table), native(race)));
    EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Warning);
    EXPECT_EQ(PlainMessage(answerer.seen[1].text),
              QStringLiteral("書き出せなかったファイル：\n%1\n同じ名前のフォルダーがあります。"
                             " どちらのファイルも前のままです。")
                  .arg(native(race)));
}

// The figures not read yet are never written out as an empty class: the teacher is told to
// wait, and nothing is written.
TEST_F(ClassWindowTest, TheExportBeforeTheFirstReadingHasEndedSaysSo) {
    ClassWindow w(folder_.path(), nullptr);
    w.SetOwnerCheck(OwnedByTester);
    QTemporaryDir out;
    bool chosen = false;
    w.SetSaveFileChooser([&](const QString&) {
        chosen = true;
        return out.filePath(QStringLiteral("class.csv"));
    });
    w.show();
    ModalAnswerer answerer;
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("まだ読み終わっていません")));
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("class.csv"))));
}

}  // namespace
