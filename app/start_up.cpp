#include "app/start_up.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>

#include <csignal>
#include <cstdio>

#include "app/command_line.h"
#include "app/display_start.h"
#include "app/language.h"
#include "app/start_defaults.h"
#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "ui/classroom/class_window.h"
#include "ui/export/export_folder.h"
#include "ui/main_window/main_window.h"
#include "ui/printing/loaded_printer.h"

namespace {

// The teacher's window on its own: no game, no ranking, no record of the teacher's.
int RunClassWindow(QApplication& app, const QStringList& folders) {
    ExportFolder exportFolder;
    LoadedPrinter printer;
    printer.ShareExportFolder(exportFolder);
    ClassWindow window(folders, &printer);
    window.ShareExportFolder(exportFolder);
    window.show();
    return app.exec();
}

// Names the settings files the run reads, the player's and every user's, as Qt finds them
// (the player's under XDG_CONFIG_HOME).
QString NoClassFolderLine(const QSettings& settings) {
    const QSettings everyone(QSettings::SystemScope, settings.organizationName(),
                             settings.applicationName());
    return QStringLiteral(
               "moji: --teacher needs a class folder: run it with --class DIR, or "
               "set folder=DIR under [class] in %1 (or, for every user, %2)")
        .arg(settings.fileName(), everyone.fileName());
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void(QMainWindow&)>& afterShow) {
#ifdef SIGXFSZ
    // Under a file-size limit a write past it fails and the ranking's save puts the old
    // bytes back, instead of the signal ending the game in the middle of the save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // A wrong option ends the run here, before Qt or any window starts.
    const QStringList arguments = ArgumentList(argc, argv);
    const ParsedCommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.outcome != ParsedCommandLine::Outcome::kRun)
        return ReportCommandLine(commandLine);
    // The names place an installed game's ranking in ~/.local/share/Velmora/moji.
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("moji"));
    QSettings settings;  // the player's choices, under the names set above
    if (commandLine.options.teacher &&
        ChooseClassFolders(commandLine.options, ReadStartDefaults(settings)).isEmpty()) {
        std::fprintf(stderr, "%s\n", NoClassFolderLine(settings).toLocal8Bit().constData());
        return 2;
    }
    // No display, or a platform Qt does not have, ends the run in there with one line.
    DisplayStartWatch displayWatch(arguments);
    QApplication app(argc, argv);
    displayWatch.Started();
    // Lets the desktop match the window to its menu entry, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.moji"));
    // The desktop's language, or the one asked for on the command line; without Qt's own
    // translation its few texts stay English, the game does not depend on it.
    Translators translators;
    InstallLanguage(
        app, ChooseLanguage(QLocale::system().name(), LanguageNamed(commandLine.options.language)),
        translators);

    const StartRun run = ChooseStartRun(commandLine.options, settings);
    if (run.teacher)
        return RunClassWindow(app, run.classFolders);
    StdRandomSource random(SeedFromClock());
    MonotonicTimeOfDay clock;
    MainWindow mainWindow(random, clock, run.rankingPath, nullptr, &settings, run.historyPath);
    // A pupil belongs to one class: the game's own copy goes into the first folder only.
    mainWindow.SetClassFolder(run.classFolders.value(0));
    mainWindow.ApplyStartChoices(run.choices);
    if (commandLine.options.fullScreen)
        mainWindow.showFullScreen();
    else
        mainWindow.show();
    if (afterShow)
        afterShow(mainWindow);
    return app.exec();
}
