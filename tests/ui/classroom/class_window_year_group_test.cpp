// The class window on a year group of class folders: a column for the class and a choice of
// one class or all; on one folder, neither.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include "tests/ui/classroom/class_window_fixture.h"

namespace {

// A year group: a column for the class, a choice of one class or all, the race over the
// classes chosen.
TEST_F(ClassWindowTest, AYearGroupShowsEachClassAndAChoiceOfThem) {
    QTemporaryDir parent;
    const QString a = parent.filePath(QStringLiteral("7a"));
    const QString b = parent.filePath(QStringLiteral("7b"));
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    WriteClass(a);
    WritePupilSegment(b, QStringLiteral("daigo"), BabaRows());
    auto w = Open(nullptr, {a, b});
    auto* choice = w->findChild<QComboBox*>(QStringLiteral("classChoice"));
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isVisible());
    EXPECT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(2), QStringLiteral("7b"));
    QTableWidget& pupils = Table(*w, "pupils");
    ASSERT_EQ(pupils.rowCount(), 4);
    EXPECT_EQ(pupils.horizontalHeaderItem(1)->text(), QStringLiteral("クラス"));
    EXPECT_EQ(Text(*w, "pupils", 3, 0), QStringLiteral("daigo"));
    EXPECT_EQ(Text(*w, "pupils", 3, 1), QStringLiteral("7b"));
    EXPECT_EQ(Table(*w, "race").rowCount(), 5);
    // 7b alone.
    choice->setCurrentIndex(2);
    EXPECT_EQ(pupils.rowCount(), 1);
    EXPECT_EQ(Table(*w, "race").rowCount(), 2);
    EXPECT_EQ(w->Reading().chosenFolder, 1);
    choice->setCurrentIndex(0);
    EXPECT_EQ(pupils.rowCount(), 4);
}

// One folder: no class column, no choice.
TEST_F(ClassWindowTest, OneFolderShowsNoClass) {
    auto w = Open();
    EXPECT_FALSE(w->findChild<QComboBox*>(QStringLiteral("classChoice"))->isVisible());
    EXPECT_EQ(Table(*w, "pupils").horizontalHeaderItem(1)->text(), QStringLiteral("ゲーム"));
}

}  // namespace
