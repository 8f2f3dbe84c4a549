// Where the export dialogs open: the documents folder of the player's home, as the desktop
// names it, else the home; the folder chosen last in the run while it exists.
#include "ui/export/export_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include <vector>

#include "tests/ui/export/scoped_home.h"
#include "tests/ui/modal_answerer.h"
#include "ui/export/export_flow.h"

namespace {

class ExportFolderTest : public testing::Test {
  protected:
    QString Home(const QString& relative) const { return home_.Path(relative); }
    QString MakeFolder(const QString& relative) const { return home_.MakeFolder(relative); }
    void NameDocuments(const QString& relative) const { home_.NameDocuments(relative); }

  private:
    ScopedHome home_;
};

TEST_F(ExportFolderTest, OpensInTheDocumentsFolderWhenThereIsOne) {
    const QString documents = MakeFolder(QStringLiteral("Documents"));
    EXPECT_EQ(ExportFolder().Start(), documents);
}

TEST_F(ExportFolderTest, OpensInTheHomeWithoutADocumentsFolder) {
    EXPECT_EQ(QDir(ExportFolder().Start()), QDir(Home(".")));
    NameDocuments(QStringLiteral("書類"));  // named, but not made
    EXPECT_EQ(QDir(ExportFolder().Start()), QDir(Home(".")));
}

TEST_F(ExportFolderTest, OpensInTheDocumentsFolderTheDesktopNames) {
    MakeFolder(QStringLiteral("Documents"));
    const QString named = MakeFolder(QStringLiteral("書類"));
    NameDocuments(QStringLiteral("書類"));
    EXPECT_EQ(ExportFolder().Start(), named);
}

TEST_F(ExportFolderTest, TheFolderChosenLastIsKeptWhileItExists) {
    const QString documents = MakeFolder(QStringLiteral("Documents"));
    const QString chosen = MakeFolder(QStringLiteral("3年2組"));
    ExportFolder folder;
    folder.Remember(QString());  // a dialog cancelled
    EXPECT_EQ(folder.Start(), documents);
    folder.Remember(chosen + QStringLiteral("/record.csv"));
    EXPECT_EQ(folder.Start(), chosen);
    ASSERT_TRUE(QDir(chosen).removeRecursively());
    EXPECT_EQ(folder.Start(), documents);
}

// The dialog is offered the name in the folder, and the next dialog the folder chosen.
TEST_F(ExportFolderTest, TheFlowSuggestsTheNameInTheFolderAndKeepsTheOneChosen) {
    const QString documents = MakeFolder(QStringLiteral("Documents"));
    const QString chosen = MakeFolder(QStringLiteral("class"));
    ExportFlow flow;
    flow.suggestedName = QStringLiteral("moji-record.csv");
    flow.pathsFor = [](const QString& path) { return QStringList{path}; };
    flow.write = [](const QStringList& paths) { return ExportWritten{true, AllWritten(paths)}; };
    QWidget window;
    ExportFolder folder;
    std::vector<QString> suggested;
    ModalAnswerer answerer;
    for (const QString& answer : {chosen + QStringLiteral("/mine.csv"), QString()})
        RunExport(window, flow, folder, [&](const QString& s) {
            suggested.push_back(s);
            return answer;
        });
    EXPECT_EQ(answerer.seen.size(), 1u);  // the message after the first
    ASSERT_EQ(suggested.size(), 2u);
    EXPECT_EQ(suggested[0], documents + QStringLiteral("/moji-record.csv"));
    EXPECT_EQ(suggested[1], chosen + QStringLiteral("/moji-record.csv"));
}

}  // namespace
