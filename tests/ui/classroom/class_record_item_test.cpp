// The item クラスの記録 in スタート: after 学習の記録, offered only on a class folder that can be
// listed, opening one class window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "tests/support/unprivileged_user.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/classroom/class_window.h"

namespace {

class ClassRecordItemTest : public MainWindowTest {};

QAction* ClassItem(MainWindow& window) {
    return window.findChild<QAction*>(QStringLiteral("classRecord"));
}

TEST_F(ClassRecordItemTest, ComesAfterTheLearningRecordAndOpensTheClassWindow) {
    QAction* item = ClassItem(*mainWindow);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
    const QList<QAction*> items = Menu("startMenu")->actions();
    EXPECT_EQ(items.indexOf(item), items.indexOf(Action(QStringLiteral("learningRecord"))) + 1);
    mainWindow->SetClassFolder(QStringLiteral("/nonexistent/class"));
    EXPECT_FALSE(item->isVisible());
    QTemporaryDir folder;
    mainWindow->SetClassFolder(folder.path());
    EXPECT_TRUE(item->isVisible());
    Choose("startMenu", QStringLiteral("classRecord"));
    Choose("startMenu", QStringLiteral("classRecord"));  // brought to the front, not opened twice
    EXPECT_EQ(mainWindow->findChildren<ClassWindow*>().size(), 1);
}

// A pupil may make their file in the folder but not list it: no item for them.
TEST_F(ClassRecordItemTest, IsNotOfferedWhereTheFolderCannotBeListed) {
    const PreparedFolder prepared = FolderPreparedByRoot([](const QString& path) {
        ASSERT_TRUE(QDir(path).mkdir(QStringLiteral("class")));
        QFile::setPermissions(path + QStringLiteral("/class"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::WriteOther | QFile::ExeOther);
    });
    if (prepared.done)
        return;
    if (prepared.path.isEmpty())
        GTEST_SKIP() << "needs root, to run as a pupil";
    mainWindow->SetClassFolder(prepared.path + QStringLiteral("/class"));
    EXPECT_FALSE(ClassItem(*mainWindow)->isVisible());
}

}  // namespace
