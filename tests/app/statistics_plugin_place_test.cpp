// The program as built finds the statistics window's plugin the way the installed one does:
// at the same place relative to the program, so that no path of the build tree is needed.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ui/statistics_loader.h"

namespace {

TEST(StatisticsPluginPlace, TheBuiltProgramFindsItsPluginWhereTheInstalledOneLooks) {
    StatisticsLoader loader(StatisticsPluginFolder(QFileInfo(QStringLiteral(MOJI_BINARY)).path()));
    EXPECT_NE(loader.Maker(), nullptr) << loader.Problem().toStdString();
}

}  // namespace
