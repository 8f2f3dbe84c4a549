// The program as built finds its plugins the way the installed one does: at the same place
// relative to the program, so that no path of the build tree is needed.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ui/help/manual_pages.h"
#include "ui/look/plugin_loader.h"
#include "ui/printing/plugin_printer.h"
#include "ui/record/statistics_window_maker.h"

namespace {

TEST(PluginPlace, TheBuiltProgramFindsItsPluginsWhereTheInstalledOneLooks) {
    const QString folder = PluginFolder(QFileInfo(QStringLiteral(MOJI_BINARY)).path());
    PluginLoader statistics(QStringLiteral(MOJI_STATISTICS_PLUGIN), folder);
    EXPECT_NE(statistics.Load<StatisticsWindowMaker>(), nullptr)
        << statistics.Reason().toStdString();
    PluginLoader printing(QStringLiteral(MOJI_PRINTING_PLUGIN), folder);
    EXPECT_NE(printing.Load<PluginPrinter>(), nullptr) << printing.Reason().toStdString();
    ManualPages manual(folder);
    EXPECT_TRUE(manual.Load()) << manual.Reason().toStdString();
}

}  // namespace
