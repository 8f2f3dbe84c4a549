// A result the results window cannot save: the player is told once, with the reason, and
// the ranking file is left as it was.
#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

#include <functional>

#include "tests/support/file_size_limit.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/results/results_window_fixture.h"

namespace {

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

}  // namespace
