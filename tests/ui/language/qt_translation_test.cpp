// Qt's standard buttons read in Japanese once the program has installed Qt's translation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "app/qt_translation.h"

namespace {

TEST(QtTranslationTest, StandardButtonsAndTextBoxMenusReadInJapanese) {
    // Has to outlive both checks: a QTranslator takes its texts out of the application when it is
    // destroyed.
    QTranslator translator;
    ASSERT_TRUE(InstallQtTranslation(*QCoreApplication::instance(), translator))
        << "qtbase_ja is missing (Debian: qt6-translations-l10n)";
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // A text is looked up by its context and its exact source, ampersand included, so both must
    // match what Qt itself uses.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Undo"),
              QStringLiteral("元に戻す(&U)"));
}

}  // namespace
